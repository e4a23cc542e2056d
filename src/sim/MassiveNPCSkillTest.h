#pragma once

#include <string_view>

#include "sim/SimulationTool.h"

namespace korv::sim {

/// Generates sellers at each level and counts their greed and impatience.
class MassiveNPCSkillTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveNPCSkillTest";
    static void Describe(engine::TypeBuilder& type);

    int numberOfIterations = 1000;

protected:
    void Simulate() override;
};

}  // namespace korv::sim
