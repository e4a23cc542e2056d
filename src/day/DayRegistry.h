#pragma once

#include "engine/ComponentRegistry.h"

namespace korv::day {

/// Names the day layer's components and state hooks to the documents.
class DayRegistry {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace korv::day
