#pragma once

#include "data/Enum.h"

namespace korv::data {

// clang-format off
#define KORV_AUCTION_TYPE(X)  \
    X(TO_BUY, 1)              \
    X(TO_SELL, 2)             \
    X(TO_BUY_STORAGE, 3)
// clang-format on
KORV_ENUM(AuctionType, KORV_AUCTION_TYPE)

}  // namespace korv::data
