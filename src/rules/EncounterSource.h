#pragma once

#include <memory>

#include "data/Encounter.h"

namespace korv::rules {

/// The story's choice of the day's encounter, asked once per new day's queue.
class EncounterSource {
public:
    virtual ~EncounterSource() = default;
    /// The encounter whose character joins today's queue; none on most days.
    virtual std::shared_ptr<const data::Encounter> GenerateEncounter() = 0;
};

}  // namespace korv::rules
