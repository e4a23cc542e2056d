#include "screens/shop/ShopScreens.h"

#include "screens/shop/CharCustomizationCanvas.h"
#include "screens/shop/InventoryCash.h"
#include "screens/shop/InventoryCashShowDifference.h"
#include "screens/shop/InventoryCashWaitForDifference.h"
#include "screens/shop/InventoryEmployees.h"
#include "screens/shop/InventorySize.h"
#include "screens/shop/ItemAsset.h"
#include "screens/shop/NPCAsset.h"
#include "screens/shop/NPCRenderer.h"
#include "screens/shop/ScaleBumper.h"
#include "screens/shop/ShopAsset.h"
#include "screens/shop/ShopCounterScreen.h"
#include "screens/shop/ShowInventoryChange.h"
#include "screens/shop/TableControls.h"
#include "screens/shop/TableGameInfo.h"
#include "screens/shop/TaccuinoMGIn.h"
#include "screens/shop/TaccuinoMGOut.h"

namespace korv::screens::shop {

void ShopScreens::Register(engine::ComponentRegistry& registry) {
    registry.Register<CharCustomizationCanvas>();
    registry.Register<NPCRenderer>();
    registry.Register<NPCAsset>();
    registry.Register<ShopAsset>();
    registry.Register<ItemAsset>();
    registry.Register<ShopCounterScreen>();
    registry.Register<TableGameInfo>();
    registry.Register<TableControls>();
    registry.Register<InventoryCash>();
    registry.Register<InventorySize>();
    registry.Register<InventoryEmployees>();
    registry.Register<ScaleBumper>();
    registry.RegisterHook<ShowInventoryChange>();
    registry.RegisterHook<InventoryCashShowDifference>();
    registry.RegisterHook<InventoryCashWaitForDifference>();
    registry.RegisterHook<TaccuinoMGIn>();
    registry.RegisterHook<TaccuinoMGOut>();
}

}  // namespace korv::screens::shop
