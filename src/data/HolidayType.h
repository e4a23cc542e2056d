#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The holiday theme chosen by the remote setting; it picks the holiday bundles and lets holiday
/// items be generated.
// clang-format off
#define KORV_HOLIDAY_TYPE(X) \
    X(XMAS, 1)               \
    X(EASTER, 2)             \
    X(SUMMER, 3)             \
    X(HALLOWEEN, 4)
// clang-format on
KORV_ENUM(HolidayType, KORV_HOLIDAY_TYPE)

}  // namespace korv::data
