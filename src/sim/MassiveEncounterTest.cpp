/*
 * Simulates story encounters in two independent parts. RunSchedule walks the days and counts how
 * often an encounter falls due; DrawEncounters then draws repeatedly from the content's encounters
 * that are allowed under the chosen conditions. SetConditions must run between them, because it
 * turns the editor's fields into validConditionMap, which Holds reads when it checks an
 * encounter's demands. Completed ids and valid outcomes are read straight from their own lists,
 * and the level from its field.
 */
#include "sim/MassiveEncounterTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "data/ConfidenceLevel.h"
#include "data/Log.h"
#include "data/PCReputationMethods.h"
#include "data/Utils.h"
#include "sim/Histogram.h"
#include "sim/TestUtils.h"
#include "storage/DataService.h"

namespace korv::sim {

using Key = data::EncounterConditionKey;

void MassiveEncounterTest::Describe(engine::TypeBuilder& type) {
    type.Property("daysToTest", &MassiveEncounterTest::daysToTest)
        .Property("numberOfIterations", &MassiveEncounterTest::numberOfIterations);
    DescribeGo<MassiveEncounterTest>(type);
    // Reputation and the outcome list are bound to setters rather than to their fields, because
    // they arrive as names and have to be turned into enum values.
    type.Property("level", &MassiveEncounterTest::level)
        .Property("cash", &MassiveEncounterTest::cash)
        .Property("itemsOwned", &MassiveEncounterTest::itemsOwned)
        .Property("reputation", &MassiveEncounterTest::SetReputation)
        .Property("fakesOwned", &MassiveEncounterTest::fakesOwned)
        .Property("empOwned", &MassiveEncounterTest::empOwned)
        .Property("epicItemOwned", &MassiveEncounterTest::epicItemOwned)
        .Property("legendaryItemOwned", &MassiveEncounterTest::legendaryItemOwned)
        .Property("mythicItemOwned", &MassiveEncounterTest::mythicItemOwned)
        .Property("hasABrainwasher", &MassiveEncounterTest::hasABrainwasher)
        .Property("validEncounterOutcomeList", &MassiveEncounterTest::SetValidEncounterOutcomeList)
        .Property("completedEncounterIdList", &MassiveEncounterTest::completedEncounterIdList)
        .Property("nextEncounterDay", &MassiveEncounterTest::nextEncounterDay)
        .Handler("SetCompletedEncounterList", &MassiveEncounterTest::SetCompletedEncounterList);
}

void MassiveEncounterTest::SetReputation(std::string name) {
    reputation = data::PCReputationMethods::GetPCReputationFromText(name);
}

void MassiveEncounterTest::SetValidEncounterOutcomeList(std::vector<std::string> names) {
    // Clearing first makes each call replace the list instead of adding to it.
    validEncounterOutcomeList.clear();
    for (const auto& name : names)
        validEncounterOutcomeList.push_back(data::EncounterOutcomeMethods::GetEncounterOutcome(name));
}

void MassiveEncounterTest::Simulate() {
    RunSchedule();
    SetConditions();
    DrawEncounters();
}

// Walks the days with nextEncounterDay as the only state: a day equal to it is an encounter, a day
// past it draws the next date, and an earlier day just passes.
void MassiveEncounterTest::RunSchedule() {
    int encounters = 0;
    std::string days = "Encounter on: ";
    for (int day = 1; day <= daysToTest; ++day) {
        // Day 1 can neither hold nor schedule an encounter. This limit has to agree with
        // IGNORED_DAYS, which takes the same day out of the averages below.
        if (day < 2)
            continue;
        if (day == nextEncounterDay) {
            ++encounters;
            days += std::to_string(day) + ",";
        } else if (day > nextEncounterDay) {
            // The new date is drawn on the day after an encounter, not on the day itself. After an
            // encounter on day 10, day 11 draws; 6.2 rounds up to 7 and gives day 18, a gap of 8.
            // Draws from 5 to 13 therefore mean gaps of 6 to 14 days. The starting value of -1
            // makes day 2 the first to draw.
            nextEncounterDay = day + static_cast<int>(std::ceil(data::Utils::GetBoundedNormalRandom(
                                         MINIMUM_DAYS_BETWEEN_ENCOUNTERS, MAXIMUM_DAYS_BETWEEN_ENCOUNTERS,
                                         data::ConfidenceLevel::P95)));
        }
    }
    // With 1000 days tested, 999 count; 90 encounters would then average 11.1 days each.
    const int countedDays = daysToTest - IGNORED_DAYS;
    Report("Generated " + std::to_string(daysToTest) + " days with " + std::to_string(encounters) + " (" +
           TestUtils::GetPercentage(encounters, countedDays) + ") encounters and average " +
           TestUtils::NumberText(static_cast<float>(countedDays) / static_cast<float>(encounters)) +
           " days per encounter. **IGNORING first " + std::to_string(IGNORED_DAYS) + " day(s) for data!**\n" +
           days + "\n\n");
}

// Writes the fields into the map as text, the form in which encounters state their demands.
// Existing entries are overwritten in place, so running it again updates values without
// duplicating keys.
void MassiveEncounterTest::SetConditions() {
    validConditionMap.GetOrAdd(Key::CASH) = std::to_string(cash);
    validConditionMap.GetOrAdd(Key::ITEM) = std::to_string(itemsOwned);
    validConditionMap.GetOrAdd(Key::REPUTATION) = std::string(data::EnumName(reputation));
    // A negative count, the default, leaves the key out, which Holds treats differently from a key
    // with a number.
    if (fakesOwned >= 0)
        validConditionMap.GetOrAdd(Key::HAS_FAKES) = std::to_string(fakesOwned);
    if (empOwned >= 0)
        validConditionMap.GetOrAdd(Key::HAS_EMP) = std::to_string(empOwned);
    // Having and lacking such an item are separate keys, so an encounter can demand either; each
    // call writes the one that matches the flag.
    validConditionMap.GetOrAdd(epicItemOwned ? Key::HAS_EPIC_ITEM : Key::HAS_NO_EPIC_ITEMS) = "TRUE";
    validConditionMap.GetOrAdd(legendaryItemOwned ? Key::HAS_LEGENDARY_ITEM : Key::HAS_NO_LEGENDARY_ITEMS) =
        "TRUE";
    validConditionMap.GetOrAdd(mythicItemOwned ? Key::HAS_MYTHIC_ITEM : Key::HAS_NO_MYTHIC_ITEMS) = "TRUE";
    if (hasABrainwasher)
        validConditionMap.GetOrAdd(Key::HAS_A_BRAINWASHER) = "TRUE";
}

// Repeats the choice numberOfIterations times under fixed conditions: filter the encounters,
// prefer those with priority, then pick one by weight. Nothing drawn is marked as completed, so
// each round starts from the same state.
void MassiveEncounterTest::DrawEncounters() {
    const auto encounters = Content().FindAllEncounter();
    std::map<int, std::string> descriptions;
    Histogram<int> drawn;
    for (int i = 0; i < numberOfIterations; ++i) {
        // These are plain pointers into the encounters list, which has to outlive them.
        std::vector<const data::Encounter*> priority, normal;
        for (const auto& encounter : encounters) {
            const bool completed = std::find(completedEncounterIdList.begin(), completedEncounterIdList.end(),
                                             encounter->Id()) != completedEncounterIdList.end();
            // Completion rules an encounter out before its conditions are looked at; one without
            // conditions is open to all.
            if (completed || !(encounter->ConditionMap().empty() || IsValidEncounter(*encounter)))
                continue;
            (encounter->HasPriority() ? priority : normal).push_back(encounter.get());
        }
        // A single valid encounter with priority shuts out the normal ones, whatever their
        // frequency.
        const auto& candidates = priority.empty() ? normal : priority;
        if (candidates.empty()) {
            data::Log::Info("No valid encounter with current conditions");
            // The conditions don't change between rounds, so further rounds would find nothing
            // either.
            break;
        }
        std::vector<float> weights;
        for (const auto* encounter : candidates)
            weights.push_back(static_cast<float>(encounter->Frequency()));
        if (auto index = data::Utils::GetWeightedRandomIndex(weights)) {
            const auto* chosen = candidates[*index];
            // The histogram keeps only ids, so the description is stored here for the report.
            descriptions[chosen->Id()] = chosen->Description();
            drawn.Add(chosen->Id());
        }
    }

    std::string message = "Generated " + std::to_string(numberOfIterations) + " encounters!\n\n" +
                          "--- CONDITIONS SET ---\n" + "ValidConditionMap: ";
    for (const auto& [key, value] : validConditionMap)
        message += std::string(data::EnumName(key)) + "=" + value + ",";
    message += "\nCompletedEncounterIdList: ";
    for (int id : completedEncounterIdList)
        message += std::to_string(id) + ",";
    message += "\n--- RESULTS ---\n";
    for (const auto& [id, count] : drawn.ByCount())
        message += "Id " + std::to_string(id) + " (" + descriptions[id] + ") occurred " +
                   std::to_string(count) + " times (" + TestUtils::GetPercentage(count, numberOfIterations) +
                   ")\n";
    Report(message);
}

// All conditions must hold, and the first that fails ends the check; an encounter with none is
// valid.
bool MassiveEncounterTest::IsValidEncounter(const data::Encounter& encounter) const {
    for (const auto& [key, value] : encounter.ConditionMap())
        if (!Holds(key, value))
            return false;
    return true;
}

bool MassiveEncounterTest::Holds(Key key, const std::string& value) const {
    // Compares as numbers, since text would rank "10000" below "9500". A key that isn't set fails,
    // and std::stoi throws when the text doesn't start with a number.
    auto atLeast = [this, &value](Key setKey) {
        const auto* set = validConditionMap.Find(setKey);
        return set && std::stoi(*set) >= std::stoi(value);
    };
    // Needs the REPUTATION entry, so SetConditions must have run before a minimum or maximum is
    // checked.
    auto setReputation = [this] {
        return data::PCReputationMethods::GetPCReputationFromText(*validConditionMap.Find(Key::REPUTATION));
    };
    switch (key) {
        case Key::OUTCOME:
        case Key::NOT_OUTCOME: {
            const auto outcome = data::EncounterOutcomeMethods::GetEncounterOutcome(value);
            const bool reached = std::find(validEncounterOutcomeList.begin(), validEncounterOutcomeList.end(),
                                           outcome) != validEncounterOutcomeList.end();
            return key == Key::OUTCOME ? reached : !reached;
        }
        case Key::ENCOUNTER:
            return std::find(completedEncounterIdList.begin(), completedEncounterIdList.end(),
                             std::stoi(value)) != completedEncounterIdList.end();
        case Key::CASH:
        case Key::ITEM:
            return atLeast(key);
        // The draws have no current day to compare with, so this condition counts as met.
        case Key::DAY_PASSED:
            return true;
        case Key::REPUTATION: {
            const auto* set = validConditionMap.Find(Key::REPUTATION);
            // An exact match of text, so the encounter must spell the reputation as EnumName does;
            // the minimum and maximum below compare enum values instead and include the limit
            // itself.
            return set && *set == value;
        }
        case Key::REPUTATION_MIN:
            return setReputation() >= data::PCReputationMethods::GetPCReputationFromText(value);
        case Key::REPUTATION_MAX:
            return setReputation() <= data::PCReputationMethods::GetPCReputationFromText(value);
        case Key::HAS_FAKES:
            // Only the key's presence counts here; the number the encounter gives is not read.
            return IsSet(Key::HAS_FAKES);
        case Key::HAS_NO_FAKES:
            return !IsSet(Key::HAS_FAKES);
        // Same rule as atLeast, written out so that a shortfall can be logged: 12 set against 20
        // needed logs "12 < 20" and fails.
        case Key::HAS_EMP: {
            const auto* set = validConditionMap.Find(Key::HAS_EMP);
            if (!set)
                return false;
            if (std::stoi(*set) >= std::stoi(value))
                return true;
            data::Log::Info("CONDIZIONE HAS_EMP NON SODDISFATTA - " + *set + " < " + value);
            return false;
        }
        case Key::HAS_EPIC_ITEM:
        case Key::HAS_LEGENDARY_ITEM:
        case Key::HAS_MYTHIC_ITEM:
        case Key::HAS_A_BRAINWASHER:
        case Key::HAS_NO_EPIC_ITEMS:
        case Key::HAS_NO_LEGENDARY_ITEMS:
        case Key::HAS_NO_MYTHIC_ITEMS:
            return IsSet(key);
        // Both limits are inclusive and read the level field directly, so the level doesn't show
        // among the conditions in the report.
        case Key::MIN_LEVEL:
            return level >= std::stoi(value);
        case Key::MAX_LEVEL:
            return level <= std::stoi(value);
    }
    // Reached only by a key without a case above, so a new key needs its own case before an
    // encounter uses it.
    throw std::runtime_error("IsValidEncounter: Unhandled EncounterConditionKey " + data::EnumToString(key));
}

}  // namespace korv::sim
