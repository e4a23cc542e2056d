#pragma once

#include "data/NPC.h"

namespace korv::day {

/// Chooses a style and a sprite for every body slot of a new customer, from the sheets the
/// figures are drawn with. The shop screen's renderer does it while the main-game scene lives;
/// without one a customer's slots stay empty and his figure shows nothing.
class CustomerSprites {
public:
    virtual ~CustomerSprites() = default;
    virtual void setSpritePositions(data::NPC& npc) = 0;
    /// Forgets the sheets loaded during the day.
    virtual void ClearSsList() = 0;

    /// The one in use, or nullptr.
    static CustomerSprites* Current() { return current; }
    static void Use(CustomerSprites* sprites) { current = sprites; }

private:
    static inline CustomerSprites* current = nullptr;
};

}  // namespace korv::day
