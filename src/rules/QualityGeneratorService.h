#pragma once

#include <optional>

#include "data/Quality.h"

namespace korv::rules {

/// Draws the condition of a new item from the level-scaled table.
class QualityGeneratorService {
public:
    /// One draw, unless both bounds are given and equal (that quality) or inverted (the maximum,
    /// with an error logged).
    static data::Quality GenerateItemQuality(int level,
                                             std::optional<data::Quality> minimumQuality = std::nullopt,
                                             std::optional<data::Quality> maximumQuality = std::nullopt);

    /// Throw std::invalid_argument for a value that is no quality.
    static float getBaseProbabilityRange(data::Quality quality);
    static float getProgressionModifier(data::Quality quality, int level);
    static float getProbabilityRange(data::Quality quality, int level);

    /// Developer diagnostics: the walk's cumulative thresholds at the level.
    static void logQualityRanges(bool startingItem, int level);
};

}  // namespace korv::rules
