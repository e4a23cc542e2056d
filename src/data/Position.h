#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The district of a shop.
// clang-format off
#define KORV_POSITION(X)       \
    X(SUBURB, 0)               \
    X(COMMERCIAL_DISTRICT, 1)  \
    X(DOWNTOWN, 2)             \
    X(MAIN_STREET, 3)
// clang-format on
KORV_ENUM(Position, KORV_POSITION)

}  // namespace korv::data
