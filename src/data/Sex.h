#pragma once

#include "data/Enum.h"

namespace korv::data {

// clang-format off
#define KORV_SEX(X)  \
    X(M, 0)          \
    X(F, 1)
// clang-format on
KORV_ENUM(Sex, KORV_SEX)

}  // namespace korv::data
