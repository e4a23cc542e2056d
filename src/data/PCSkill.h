#pragma once

#include "data/Enum.h"

namespace korv::data {

// clang-format off
#define KORV_PC_SKILL(X)  \
    X(COMPETENCE, 0)      \
    X(CHARISMA, 1)        \
    X(INSIGHT, 2)         \
    X(LUCK, 3)
// clang-format on
KORV_ENUM(PCSkill, KORV_PC_SKILL)

}  // namespace korv::data
