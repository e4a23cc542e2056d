#pragma once

#include "engine/ComponentRegistry.h"

namespace korv::screens::journal {

/// Registers the journal screens' components and state hooks.
class JournalScreens {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace korv::screens::journal
