#pragma once

#include <string_view>

#include "sim/SimulationTool.h"

namespace korv::sim {

/// Draws the length of the day's customer queue under the modifiers set in the editor.
class MassiveNPCQueueTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveNPCQueueTest";
    static void Describe(engine::TypeBuilder& type);

    int numberOfIterations = 1000;
    int maxQueueSize = 4;
    int luckPoints = 0;
    float directEventQueueModifier = 0;
    int numberOfRareItemsInInventory = 1;
    int numberOfEpicItemsInInventory = 0;
    int numberOfLegendaryItemsInInventory = 0;
    int numberOfMythicItemsInInventory = 0;
    int advertiserLevel = 0;

protected:
    void Simulate() override;
};

}  // namespace korv::sim
