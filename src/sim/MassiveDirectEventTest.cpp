/*
 * Measures random events in two separate ways and reports each as text. RollDays asks, day by day,
 * whether a window or a journal event would come; DrawEvents then ignores days and draws events
 * from the content for one pairing of good or bad with window or journal. Simulate runs the days
 * first and then the four pairings, and no step passes results to the next.
 */
#include "sim/MassiveDirectEventTest.h"

#include <string>

#include "rules/DirectEventService.h"
#include "sim/Histogram.h"
#include "sim/TestUtils.h"
#include "storage/DataService.h"

namespace korv::sim {

using data::EventCondition;

// Built during static initialization, so another file's static initializer must not rely on it
// being filled yet.
const std::vector<EventCondition> MassiveDirectEventTest::ACCEPTED_CONDITIONS = {
    EventCondition::NONE,
    EventCondition::RARE_ITEM,
    EventCondition::ITEM,
    EventCondition::INV_FREE,
    EventCondition::CASH,
    EventCondition::EMP,
    EventCondition::EMP_FREE,
    EventCondition::NOT_NOVICE,
    EventCondition::SKILL_AVAILABLE_1,
    EventCondition::ITEM_RESTORABLE,
    EventCondition::ITEM_RUINABLE,
    EventCondition::REP_NOT_AT_MIN,
    EventCondition::REP_NOT_AT_MAX};

void MassiveDirectEventTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveDirectEventTest::numberOfIterations);
    DescribeGo<MassiveDirectEventTest>(type);
}

void MassiveDirectEventTest::Simulate() {
    RollDays();
    DrawEvents(true, true);
    DrawEvents(false, true);
    DrawEvents(true, false);
    DrawEvents(false, false);
}

void MassiveDirectEventTest::RollDays() const {
    int windowEvents = 0, journalEvents = 0;
    std::string windowDays = "Window events on: ", journalDays = "Journal events on: ";
    for (int day = 1; day <= numberOfIterations; ++day) {
        // The two kinds are rolled independently, so one day can appear in both lists and the two
        // shares are not parts of one whole: 300 window days and 250 journal days of 1000 give 30%
        // and 25%, with overlap possible.
        if (rules::DirectEventService::CheckDirectEventProbability(true)) {
            ++windowEvents;
            windowDays += std::to_string(day) + ",";
        }
        if (rules::DirectEventService::CheckDirectEventProbability(false)) {
            ++journalEvents;
            journalDays += std::to_string(day) + ",";
        }
    }
    Report("Generated " + std::to_string(numberOfIterations) + " days with " + std::to_string(windowEvents) +
           " (" + TestUtils::GetPercentage(windowEvents, numberOfIterations) + ") windowEvent and " +
           std::to_string(journalEvents) + " (" +
           TestUtils::GetPercentage(journalEvents, numberOfIterations) + ") journalEvent!\n" + windowDays +
           "\n" + journalDays + "\n\n");
}

void MassiveDirectEventTest::DrawEvents(bool positive, bool window) const {
    const auto& content = Content();
    Histogram<int> events;
    // A combination the content holds no event for leaves nothing to count.
    for (int i = 0; i < numberOfIterations; ++i)
        if (auto event = content.FindRandomDirectEvent(ACCEPTED_CONDITIONS, positive, window))
            events.Add(event->Id());
    std::string message = "Generated " + std::to_string(numberOfIterations) + " " +
                          (positive ? "positive" : "negative") + " " + (window ? "window" : "journal") +
                          " events!\n\n";
    // Shares are taken of numberOfIterations, not of the events found, so draws that found nothing
    // keep the lines from adding up to 100%.
    for (const auto& [id, count] : events.ByCount())
        message += "Id " + std::to_string(id) + " occurred " + std::to_string(count) + " times (" +
                   TestUtils::GetPercentage(count, numberOfIterations) + ")\n";
    Report(message);
}

}  // namespace korv::sim
