#pragma once

#include "engine/ComponentRegistry.h"

namespace korv::day {

/// The day's component types, by the names scene documents use.
class DayComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace korv::day
