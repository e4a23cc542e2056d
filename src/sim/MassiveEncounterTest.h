#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Encounter.h"
#include "data/EncounterConditionKey.h"
#include "data/EncounterOutcome.h"
#include "data/EncounterOutcomeMethods.h"
#include "data/InsertionOrderedMap.h"
#include "data/PCReputation.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// Runs the schedule of story encounters over many days, then draws which encounter comes under
/// the conditions set in the editor, with its own copy of the encounter rules.
class MassiveEncounterTest : public SimulationTool {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveEncounterTest";
    static void Describe(engine::TypeBuilder& type);

    static constexpr float MINIMUM_DAYS_BETWEEN_ENCOUNTERS = 5;
    static constexpr float MAXIMUM_DAYS_BETWEEN_ENCOUNTERS = 13;
    static constexpr int IGNORED_DAYS = 1;

    int daysToTest = 1000;
    int numberOfIterations = 1000;
    int level = 1;
    int cash = 10000;
    int itemsOwned = 5;
    data::PCReputation reputation = data::PCReputation::HONEST;
    int fakesOwned = -1;
    int empOwned = -1;
    bool epicItemOwned = false;
    bool legendaryItemOwned = false;
    bool mythicItemOwned = false;
    bool hasABrainwasher = false;
    std::vector<data::EncounterOutcome> validEncounterOutcomeList;
    data::InsertionOrderedMap<data::EncounterConditionKey, std::string> validConditionMap;
    std::vector<int> completedEncounterIdList;
    int nextEncounterDay = -1;

    void SetReputation(std::string name);
    /// The outcomes by member name; raises for a name that is none.
    void SetValidEncounterOutcomeList(std::vector<std::string> names);
    /// Kept for the editor's button; the simulation completes nothing.
    void SetCompletedEncounterList() {}
    /// Raises "IsValidEncounter: Unhandled EncounterConditionKey" for a key it does not know.
    bool IsValidEncounter(const data::Encounter& encounter) const;
    void SetConditions();

protected:
    void Simulate() override;

private:
    void RunSchedule();
    void DrawEncounters();
    bool Holds(data::EncounterConditionKey key, const std::string& value) const;
    bool IsSet(data::EncounterConditionKey key) const { return validConditionMap.Find(key) != nullptr; }
};

}  // namespace korv::sim
