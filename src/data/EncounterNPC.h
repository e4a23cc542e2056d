#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The recurrent story characters; NONE for an ordinary customer.
// clang-format off
#define KORV_ENCOUNTER_NPC(X)  \
    X(NONE, 0)                 \
    X(POLICEMAN, 1)            \
    X(SPECIAL_AGENT, 2)        \
    X(MEXICAN_GUY, 3)          \
    X(MAFIA_GUY, 4)            \
    X(MAFIA_BOSS, 5)           \
    X(RANDAL, 6)               \
    X(MRSUCCESS, 7)
// clang-format on
KORV_ENUM(EncounterNPC, KORV_ENCOUNTER_NPC)

}  // namespace korv::data
