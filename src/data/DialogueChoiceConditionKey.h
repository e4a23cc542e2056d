#pragma once

#include "data/Enum.h"

namespace korv::data {

/// When an answer is offered. ALWAYS is offered in every case and NEVER in none (answers kept in the
/// content but switched off).
// clang-format off
#define KORV_DIALOGUE_CHOICE_CONDITION_KEY(X)      \
    X(NONE, 0)                                     \
    X(OUTCOME, 1)                                  \
    X(ITEM_QUALITY, 2)                             \
    X(HAS_BRAINWASHER_POWER, 3)                    \
    X(HAS_CASH, 4)                                 \
    X(HAS_FAKES, 5)                                \
    X(HAS_NO_FAKES, 6)                             \
    X(HAS_CHARISMA, 7)                             \
    X(HAS_COMPETENCE, 8)                           \
    X(HAS_INSIGHT, 9)                              \
    X(HAS_LUCK, 10)                                \
    X(NOT_OUTCOME, 11)                             \
    X(MIN_LEVEL, 12)                               \
    X(MAX_LEVEL, 13)                               \
    X(HAS_EPIC_ITEMS, 14)                          \
    X(HAS_NO_EPIC_ITEMS, 15)                       \
    X(HAS_LEGENDARY_ITEMS, 16)                     \
    X(HAS_NO_LEGENDARY_ITEMS, 17)                  \
    X(HAS_MYTHIC_ITEMS, 18)                        \
    X(HAS_NO_MYTHIC_ITEMS, 19)                     \
    X(REPUTATION_MIN, 20)                          \
    X(REPUTATION_MAX, 21)                          \
    X(ALWAYS, 22)                                  \
    X(NEVER, 23)                                   \
    X(HAS_ITEM, 24)                                \
    X(HAS_NOT_ITEM, 25)
// clang-format on
KORV_ENUM(DialogueChoiceConditionKey, KORV_DIALOGUE_CHOICE_CONDITION_KEY)

}  // namespace korv::data
