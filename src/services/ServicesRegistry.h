#pragma once

#include "engine/ComponentRegistry.h"

namespace korv::services {

/// Names the platform services' components to the documents.
class ServicesRegistry {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace korv::services
