#pragma once

#include "engine/ComponentRegistry.h"

namespace korv::screens::menus {

/// Registers the menus screens' components and state hooks.
class MenuScreens {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace korv::screens::menus
