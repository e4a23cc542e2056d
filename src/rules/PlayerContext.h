#pragma once

#include "data/PC.h"
#include "data/PCLevel.h"
#include "data/Shop.h"

namespace korv::rules {

/// What the player's skill rules read and change in the running game. The game manager
/// implements it over the game record; tests use a plain one.
class PlayerContext {
public:
    virtual ~PlayerContext() = default;
    virtual data::PC& Pc() = 0;
    /// The shop whose passive employees boost the skills.
    virtual const data::Shop& GetShop() const = 0;
    virtual int Day() const = 0;
    /// The level of the player's fame points (skills plus the rented shop's fame).
    virtual data::PCLevel Level() const = 0;
    virtual int Cash() const = 0;
    /// Takes the amount from the cash and counts it as an expense.
    virtual void Pay(int amount) = 0;
};

}  // namespace korv::rules
