#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sim/LevelReport.h"

namespace korv::sim {

/// Counts of prices by band: each price falls into the first band whose threshold it does not
/// exceed, else into the top band.
class PriceBandTally {
public:
    static constexpr int BAND_COUNT = 7;
    using Labels = std::array<const char*, BAND_COUNT>;
    static const Labels ITEM_LABELS;
    static const Labels PRIZE_LABELS;

    void Add(std::int64_t price);
    int CountOf(int band) const { return counts_[band]; }
    static int BandOf(std::int64_t price);
    void AddBlock(LevelReport& report, const Labels& labels, std::int64_t denominator) const;

private:
    std::array<int, BAND_COUNT> counts_{};
};

}  // namespace korv::sim
