#pragma once

#include "rules/EncounterService.h"
#include "rules/EncounterSource.h"

namespace korv::rules {

/// The day's encounter as the story schedules it, for the customer queue.
class StoryEncounterSource final : public EncounterSource {
public:
    std::shared_ptr<const data::Encounter> GenerateEncounter() override;
    /// The editor's switches of the queue; they act only with the development flag.
    void SetSwitches(const EncounterDevelopmentSwitches& v) { switches = v; }

private:
    EncounterDevelopmentSwitches switches;
};

}  // namespace korv::rules
