#pragma once

#include "engine/ComponentRegistry.h"

namespace korv::screens {

/// Names every screen component and state hook to the documents: the menus, the shop and the journal.
class ScreensRegistry {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace korv::screens
