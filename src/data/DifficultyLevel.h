#pragma once

#include "data/Enum.h"

namespace korv::data {

// clang-format off
#define KORV_DIFFICULTY_LEVEL(X)  \
    X(EASY, 1)                    \
    X(NORMAL, 2)                  \
    X(HARD, 3)
// clang-format on
KORV_ENUM(DifficultyLevel, KORV_DIFFICULTY_LEVEL)

}  // namespace korv::data
