#include "screens/shop/ShopScreens.h"

#include "screens/shop/NPCAsset.h"
#include "screens/shop/NPCRenderer.h"

namespace korv::screens::shop {

void ShopScreens::Register(engine::ComponentRegistry& registry) {
    registry.Register<NPCRenderer>();
    registry.Register<NPCAsset>();
}

}  // namespace korv::screens::shop
