#pragma once

#include "data/Enum.h"

namespace korv::data {

// clang-format off
#define KORV_PC_LEVEL(X)  \
    X(NOVICE, 1)          \
    X(BEGINNER, 2)        \
    X(APPRENTICE, 3)      \
    X(TALENTED, 4)        \
    X(REGULAR, 5)         \
    X(EXPERIENCED, 6)     \
    X(EXPERT, 7)          \
    X(MASTER, 8)          \
    X(GRANDMASTER, 9)
// clang-format on
KORV_ENUM(PCLevel, KORV_PC_LEVEL)

}  // namespace korv::data
