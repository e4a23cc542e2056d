#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The appearance style of one body slot.
// clang-format off
#define KORV_NPC_MODEL(X)  \
    X(NEUTRALE, 0)         \
    X(IMPAZIENTE, 1)       \
    X(PROFESSIONALE, 2)    \
    X(TRASANDATO, 3)       \
    X(PREZIOSO, 4)         \
    X(RIBELLE, 5)          \
    X(STRAVAGANTE, 6)
// clang-format on
KORV_ENUM(NPCModel, KORV_NPC_MODEL)

}  // namespace korv::data
