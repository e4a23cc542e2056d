#pragma once

#include "rules/EncounterSource.h"

namespace korv::rules {

/// The day's encounter as the story schedules it, for the customer queue.
class StoryEncounterSource final : public EncounterSource {
public:
    std::shared_ptr<const data::Encounter> GenerateEncounter() override;
};

}  // namespace korv::rules
