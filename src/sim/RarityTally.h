#pragma once

#include <array>
#include <cstdint>

#include "data/Rarity.h"
#include "sim/LevelReport.h"

namespace korv::sim {

/// Counts and price sums per rarity, COMMON to MYTHIC, and their report block.
class RarityTally {
public:
    /// Throws "Don't know what to do with rarity N" for a rarity outside 1 to 6.
    void Add(data::Rarity rarity, std::int64_t price);
    int CountOf(data::Rarity rarity) const;
    /// One line per rarity with its share of the denominator and its rounded average price.
    void AddBlock(LevelReport& report, std::int64_t denominator) const;

private:
    std::array<int, 6> counts_{};
    std::array<std::int64_t, 6> sums_{};
};

}  // namespace korv::sim
