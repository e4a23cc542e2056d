#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The effect of random events, of the free gift, of the auction sale and of one encounter answer.
// clang-format off
#define KORV_EVENT_EFFECT(X)        \
    X(LOSE_RARE_ITEM, 0)            \
    X(LOSE_ITEM, 1)                 \
    X(WIN_RARE_ITEM, 2)             \
    X(WIN_ITEM, 3)                  \
    X(LOSE_CASH, 4)                 \
    X(WIN_CASH, 5)                  \
    X(LOSE_EMP, 6)                  \
    X(WIN_EMP, 7)                   \
    X(LOSE_SKILL, 8)                \
    X(WIN_SKILL, 9)                 \
    X(ITEM_PRICE_MOD, 10)           \
    X(WEEKLY_COST_MOD, 11)          \
    X(QUEUE_MOD, 12)                \
    X(FALSE_MOD, 13)                \
    X(CHANGE_REP, 14)               \
    X(SELL_FROM_AUCTION, 15)        \
    X(CHANGE_ITEM_QUALITY, 16)      \
    X(CHANGE_ITEM_QUALITY_ALL, 17)  \
    X(ERROR, 18)
// clang-format on
KORV_ENUM(EventEffect, KORV_EVENT_EFFECT)

}  // namespace korv::data
