#pragma once

#include <string_view>

#include "sim/SimulationTool.h"

namespace korv::sim {

/// Asks the expert's estimate of one item over and over and counts how often each comes.
class MassiveEstimateTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveEstimateTest";
    static void Describe(engine::TypeBuilder& type);

    int numberOfIterations = 1000;
    int finalPrice = 1500;

protected:
    void Simulate() override;
};

}  // namespace korv::sim
