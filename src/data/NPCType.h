#pragma once

#include "data/Enum.h"

namespace korv::data {

// clang-format off
#define KORV_NPC_TYPE(X)  \
    X(BUYER, 0)           \
    X(SELLER, 1)          \
    X(RECURRENT, 2)
// clang-format on
KORV_ENUM(NPCType, KORV_NPC_TYPE)

}  // namespace korv::data
