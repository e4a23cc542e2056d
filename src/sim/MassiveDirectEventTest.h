#pragma once

#include <string_view>
#include <vector>

#include "data/EventCondition.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// Rolls the daily chances of a random event over many days, then draws which events come for
/// each combination of good or bad and window or journal.
class MassiveDirectEventTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveDirectEventTest";
    static void Describe(engine::TypeBuilder& type);

    /// Every condition but the five of reputation: events that need those are never drawn.
    static const std::vector<data::EventCondition> ACCEPTED_CONDITIONS;

    int numberOfIterations = 1000;

protected:
    void Simulate() override;

private:
    void RollDays() const;
    void DrawEvents(bool positive, bool window) const;
};

}  // namespace korv::sim
