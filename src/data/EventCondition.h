#pragma once

#include "data/Enum.h"

namespace korv::data {

/// What the game must allow for a random event to be drawn.
// clang-format off
#define KORV_EVENT_CONDITION(X)      \
    X(NONE, 0)                       \
    X(RARE_ITEM, 1)                  \
    X(ITEM, 2)                       \
    X(INV_FREE, 3)                   \
    X(CASH, 4)                       \
    X(EMP, 5)                        \
    X(EMP_FREE, 6)                   \
    X(NOT_NOVICE, 7)                 \
    X(REP_RESPECTABLE, 8)            \
    X(REP_RESPECTABLE_EMP, 9)        \
    X(REP_RESPECTABLE_ITEM, 10)      \
    X(REP_DISHONEST, 11)             \
    X(REP_CRIMINAL, 12)              \
    X(SKILL_AVAILABLE_1, 13)         \
    X(ITEM_RUINABLE, 14)             \
    X(ITEM_RESTORABLE, 15)           \
    X(REP_NOT_AT_MIN, 16)            \
    X(REP_NOT_AT_MAX, 17)
// clang-format on
KORV_ENUM(EventCondition, KORV_EVENT_CONDITION)

}  // namespace korv::data
