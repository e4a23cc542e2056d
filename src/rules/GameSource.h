#pragma once

#include "data/Game.h"

namespace korv::rules {

/// Hands out the running game. The game manager implements it, since a new or loaded game
/// replaces the record; tests hold one of their own.
class GameSource {
public:
    virtual ~GameSource() = default;
    virtual data::Game& CurrentGame() = 0;
};

}  // namespace korv::rules
