#pragma once

#include "data/Enum.h"

namespace korv::rules {

/// The free gift's cash bands, from the smallest and most frequent up.
// clang-format off
#define KORV_REWARD_EVENT_TIER(X)  \
    X(CASH_1, 0)                   \
    X(CASH_2, 1)                   \
    X(CASH_3, 2)                   \
    X(CASH_4, 3)
// clang-format on
KORV_ENUM(RewardEventTier, KORV_REWARD_EVENT_TIER)

}  // namespace korv::rules
