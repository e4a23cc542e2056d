#pragma once

#include <string>

#include "data/PCLevel.h"

namespace korv::data {

/// Thresholds and factors of the player's levels.
class PCLevelMethods {
public:
    static constexpr int MAXIMUM_SKILL_POINTS = 36;  // four skills at 9
    static constexpr int MAXIMUM_SHOP_POINTS = 15;   // the most fame a shop gives
    /// Wins the game by fame and tops the level bar; GRANDMASTER itself starts lower, at 47.
    static constexpr int MAXIMUM_FAME_POINTS = MAXIMUM_SKILL_POINTS + MAXIMUM_SHOP_POINTS;

    /// The level of a number of fame points; throws for fame below 0.
    static PCLevel GetLevel(int fame);
    /// The fame a level starts at; throws for a value that is no level.
    static int GetMinimumPointsForLevel(PCLevel level);
    /// "Novice" for NOVICE: the member name in lower case with a capital first letter.
    static std::string GetDescription(PCLevel level);
    /// The level's name in the display language.
    static std::string GetLocalizedDescription(PCLevel level);
    /// The triangular number of the level (1, 3, 6, ... 45): the scale of event and story cash.
    static float GetCashMultiplierByLevel(PCLevel level);
    /// The scale of the free gift's cash; throws for a value that is no level.
    static float GetFreeGiftCashMultiplierByLevel(PCLevel level);
};

}  // namespace korv::data
