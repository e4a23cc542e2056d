#pragma once

#include "data/Enum.h"

namespace korv::data {

/// What an encounter's condition tests; 8 was retired and stays free.
// clang-format off
#define KORV_ENCOUNTER_CONDITION_KEY(X)      \
    X(OUTCOME, 0)                            \
    X(ENCOUNTER, 1)                          \
    X(NOT_OUTCOME, 2)                        \
    X(CASH, 3)                               \
    X(DAY_PASSED, 4)                         \
    X(REPUTATION, 5)                         \
    X(ITEM, 6)                               \
    X(HAS_FAKES, 7)                          \
    X(REPUTATION_MIN, 9)                     \
    X(REPUTATION_MAX, 10)                    \
    X(HAS_EMP, 11)                           \
    X(HAS_EPIC_ITEM, 12)                     \
    X(HAS_LEGENDARY_ITEM, 13)                \
    X(HAS_MYTHIC_ITEM, 14)                   \
    X(HAS_A_BRAINWASHER, 15)                 \
    X(HAS_NO_FAKES, 16)                      \
    X(HAS_NO_EPIC_ITEMS, 17)                 \
    X(HAS_NO_LEGENDARY_ITEMS, 18)            \
    X(HAS_NO_MYTHIC_ITEMS, 19)               \
    X(MIN_LEVEL, 20)                         \
    X(MAX_LEVEL, 21)
// clang-format on
KORV_ENUM(EncounterConditionKey, KORV_ENCOUNTER_CONDITION_KEY)

}  // namespace korv::data
