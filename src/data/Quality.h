#pragma once

#include "data/Enum.h"

namespace korv::data {

// An item's condition, stored as its number.
#define KORV_QUALITY(X) X(TERRIBLE, 0) X(BAD, 1) X(GOOD, 2) X(VERY_GOOD, 3)
KORV_ENUM(Quality, KORV_QUALITY)
#undef KORV_QUALITY

}  // namespace korv::data
