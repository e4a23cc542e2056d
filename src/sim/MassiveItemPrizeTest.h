#pragma once

#include <string_view>
#include <vector>

#include "data/PCLevel.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// Draws prize items and measures three gambles of a stake against what they are worth, by level.
class MassiveItemPrizeTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveItemPrizeTest";
    static void Describe(engine::TypeBuilder& type);

    static constexpr float AVERAGE_INVENTORY_BOOST = 1.1f;
    static constexpr int GROUP_SIZE = 3;

    /// The stake of the rare gamble: three average items of the level, boosted, rounded up.
    int RareStake(data::PCLevel level) const;

    int numberOfIterations = 1000;
    std::vector<int> AVERAGE_PRICE_PER_ITEM = {559, 2327, 6323, 12660, 22682, 43361, 72510, 114135, 176543};

protected:
    void Simulate() override;

private:
    void SimulateLevel(data::PCLevel level);
};

}  // namespace korv::sim
