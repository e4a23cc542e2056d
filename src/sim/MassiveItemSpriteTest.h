#pragma once

#include <string_view>

#include "sim/SimulationTool.h"

namespace korv::sim {

/// Checks that every base item's picture is in the items bundle.
class MassiveItemSpriteTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveItemSpriteTest";
    static void Describe(engine::TypeBuilder& type);

protected:
    void Simulate() override;
    bool WritesTotalTime() const override { return false; }
};

}  // namespace korv::sim
