#pragma once

#include "data/Enum.h"

namespace korv::data {

/// What the player shares; only GAME and ITEM have a share of their own.
// clang-format off
#define KORV_SHARE_TYPE(X)  \
    X(GAME, 0)              \
    X(ITEM, 1)              \
    X(CUSTOMER, 2)          \
    X(DEAL, 3)              \
    X(END_GAME, 4)
// clang-format on
KORV_ENUM(ShareType, KORV_SHARE_TYPE)

}  // namespace korv::data
