#pragma once

#include "data/Enum.h"

namespace korv::data {

// clang-format off
#define KORV_PC_REPUTATION(X)  \
    X(CRIMINAL, 1)             \
    X(DISHONEST, 2)            \
    X(SUSPECT, 3)              \
    X(HONEST, 4)               \
    X(RESPECTABLE, 5)
// clang-format on
KORV_ENUM(PCReputation, KORV_PC_REPUTATION)

}  // namespace korv::data
