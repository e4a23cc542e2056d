#pragma once

#include "engine/ComponentRegistry.h"

namespace korv::screens::shop {

/// Registers the shop screens' components and state hooks.
class ShopScreens {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace korv::screens::shop
