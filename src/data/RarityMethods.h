#pragma once

#include <string>
#include <string_view>

#include "data/Color.h"
#include "data/Rarity.h"

namespace korv::data {

/// What belongs to each rarity.
class RarityMethods {
public:
    /// The display name: the text of "itemRarity" + the member's name capitalised ("itemRarityEpic").
    /// Throws std::invalid_argument for a value that names no member.
    static std::string getDescription(Rarity rarity);
    /// The display colour, opaque; black for a value that names no member.
    static Color getColor(Rarity rarity);
    /// The chance that a generated item of this rarity is genuine (before the running events).
    static float getAuthenticProbabilityRange(Rarity rarity);
    /// The item picture plays its rays effect for EPIC, LEGENDARY and MYTHIC.
    static bool GetRaysAnimationToBeActivated(Rarity rarity);
    /// 1 to 4 for a year-range rarity COMMON to EPIC; throws std::invalid_argument for any other.
    static float GetPriceModifierForYearRarity(Rarity yearRarity);
    /// The member of exactly this name; COMMON, with the error logged, for any other text.
    static Rarity getRarity(std::string_view text);
};

}  // namespace korv::data
