#pragma once

#include <string_view>

#include "data/PCLevel.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// Draws the free gift's reward at each level and what it is worth.
class MassiveFreeGiftTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveFreeGiftTest";
    static void Describe(engine::TypeBuilder& type);

    int numberOfIterations = 1000;

protected:
    void Simulate() override;

private:
    void SimulateLevel(data::PCLevel level);
};

}  // namespace korv::sim
