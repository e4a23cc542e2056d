#pragma once

#include <string_view>

#include "sim/SimulationTool.h"

namespace korv::sim {

/// Adds a feature to one fixed item over and over, as a treasure find or a forger does, for each
/// employee level.
class MassiveTreasureItemTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveTreasureItemTest";
    static void Describe(engine::TypeBuilder& type);

    static constexpr int EMPLOYEE_LEVELS[] = {1, 2, 3};
    static constexpr float FORGING_COST_SHARE = 0.3f;

    /// What forging a treasure costs: its gain over the base price times 0.3, rounded up.
    static int ForgingCost(int treasurePrice, int basePrice);

    int numberOfIterations = 1000;
    int itemId = 1;

protected:
    void Simulate() override;
};

}  // namespace korv::sim
