#pragma once

#include <optional>

#include "data/Rarity.h"

namespace korv::rules {

/// Draws the rarity of a new item, or of its context or personality, from the level-scaled table.
class RarityGeneratorService {
public:
    /// One draw, unless both bounds are given and equal (that rarity) or inverted (the maximum,
    /// with an error logged). Shares below the minimum fall to it, shares above the maximum to it.
    static data::Rarity generateItemRarity(int level,
                                           std::optional<data::Rarity> minimumRarity = std::nullopt,
                                           std::optional<data::Rarity> maximumRarity = std::nullopt);
    /// As generateItemRarity, but a context or personality is at most LEGENDARY.
    static data::Rarity generateSpecialFeatureRarity(
        int level, std::optional<data::Rarity> minimumRarity = std::nullopt,
        std::optional<data::Rarity> maximumRarity = std::nullopt);

    /// The member's share at level 1. Throws std::invalid_argument for a value that is no rarity.
    static float getBaseProbabilityRange(data::Rarity rarity);
    /// The increment times (level - 1). Throws std::invalid_argument for a value that is no rarity.
    static float getProgressionModifier(data::Rarity rarity, int level);
    /// The member's share at the level.
    static float getProbabilityRange(data::Rarity rarity, int level);

    /// Developer diagnostics: the walk's cumulative thresholds at the level.
    static void LogRarityRanges(int level);
};

}  // namespace korv::rules
