#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The customer traits the player may see on the scanner.
// clang-format off
#define KORV_NPC_SKILL(X)  \
    X(COMPETENCE, 0)       \
    X(GREED, 1)            \
    X(IMPATIENCE, 2)       \
    X(COLLECTOR, 3)
// clang-format on
KORV_ENUM(NPCSkill, KORV_NPC_SKILL)

}  // namespace korv::data
