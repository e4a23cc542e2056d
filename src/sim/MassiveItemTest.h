#pragma once

#include <string_view>

#include "data/PCLevel.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// Draws the items that sellers bring, level by level: their age, rarity, price, features and fakes.
class MassiveItemTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveItemTest";
    static void Describe(engine::TypeBuilder& type);

    // The bands by which the item, auction and free-gift reports count datings and prices.
    static constexpr int MODERN_ITEM_THRESHOLD = 1900;
    static constexpr int IN_1800_ITEM_THRESHOLD = 1800;
    static constexpr int IN_1600_ITEM_THRESHOLD = 1600;
    static constexpr int IN_1000_ITEM_THRESHOLD = 1000;
    static constexpr int JUNK_ITEM_THRESHOLD = 1000;
    static constexpr int VERY_CHEAP_ITEM_THRESHOLD = 5000;
    static constexpr int CHEAP_ITEM_THRESHOLD = 20000;
    static constexpr int PRICEY_ITEM_THRESHOLD = 100000;
    static constexpr int EXPENSIVE_ITEM_THRESHOLD = 1000000;
    static constexpr int VERY_EXPENSIVE_ITEM_THRESHOLD = 10000000;

    /// 0 modern, 1 the 1800s, 2 the 1600s and 1700s, 3 from 1000 to 1599, 4 ancient.
    static int DatingBandOf(int dating);

    int numberOfIterations = 1000;
    int numberOfRealItem = 0;

protected:
    void Simulate() override;

private:
    void SimulateLevel(data::PCLevel level);
};

}  // namespace korv::sim
