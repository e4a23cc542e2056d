#pragma once

#include <string_view>

#include "data/Encounter.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// Walks every story encounter of the content and reports, as error lines, missing texts, choices
/// leading nowhere, gaps in the button order and encounters without exactly one start.
class EncounterDatabaseTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "EncounterDatabaseTest";
    static void Describe(engine::TypeBuilder& type);

    static constexpr std::string_view STARTING_STRING_FOR_LOCALIZATION_ERROR = "[ERROR KEY";

    /// The findings of one encounter, in walking order.
    static void CheckEncounter(const data::Encounter& encounter);
    /// The findings about the story outcomes shown to the player.
    static void CheckOutcomes();

protected:
    void Simulate() override;

private:
    static bool IsMissing(std::string_view text);
    static void CheckDialogue(const data::Encounter& encounter, const data::Dialogue& dialogue);
};

}  // namespace korv::sim
