#pragma once

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"

namespace korv::sim {

/// Names the test chamber's tools to the documents.
class SimRegistry {
public:
    static void Register(engine::ComponentRegistry& registry);
    /// Every tool's component name, in the order the chamber lists them.
    static std::vector<std::string> ToolNames();
};

}  // namespace korv::sim
