#pragma once

#include "data/Enum.h"

namespace korv::data {

/// An employee's profession; EXPERT, RESTORER, BRAINWASHER and FORGER are the active ones.
// clang-format off
#define KORV_EMPLOYEE_TYPE(X)  \
    X(ANALYST, 0)              \
    X(CLERK, 1)                \
    X(LUCK, 2)                 \
    X(PROFILER, 3)             \
    X(EXPERT, 4)               \
    X(RESTORER, 5)             \
    X(BRAINWASHER, 6)          \
    X(FORGER, 7)               \
    X(ADVERTISER, 8)
// clang-format on
KORV_ENUM(EmployeeType, KORV_EMPLOYEE_TYPE)

}  // namespace korv::data
