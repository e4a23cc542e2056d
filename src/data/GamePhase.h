#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The phase of the day in which the game was saved; NULL in a new game.
// clang-format off
#define KORV_GAME_PHASE(X)  \
    X(StartDay, 0)          \
    X(MainGame, 1)          \
    X(EndDay, 2)            \
    X(NULL_, 3)
// clang-format on
KORV_ENUM(GamePhase, KORV_GAME_PHASE)

}  // namespace korv::data
