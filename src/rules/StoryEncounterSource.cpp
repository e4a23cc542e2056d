/*
 * Answers the queue's request by handing the stored switches to EncounterService.
 */
#include "rules/StoryEncounterSource.h"

#include "rules/EncounterService.h"

namespace korv::rules {

std::shared_ptr<const data::Encounter> StoryEncounterSource::GenerateEncounter() {
    return EncounterService::GenerateEncounter(switches);
}

}  // namespace korv::rules
