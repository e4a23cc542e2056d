/*
 * Tells the component registry about the types that make up the shop screens, in one call to
 * Register. Ordinary components go in through Register and animator state hooks through
 * RegisterHook, so a new type has to be added with the call that fits its base class, along with
 * its header above.
 */
#include "screens/shop/ShopScreens.h"

#include "screens/shop/BaloonInBehaviour.h"
#include "screens/shop/BaloonOutBehaviour.h"
#include "screens/shop/BrainwashCanvas.h"
#include "screens/shop/ButtonPopInBehaviour.h"
#include "screens/shop/ButtonPopOutBehaviour.h"
#include "screens/shop/ButtonPoppedBehaviour.h"
#include "screens/shop/CallExpertWindowCanvas.h"
#include "screens/shop/CharCustomizationCanvas.h"
#include "screens/shop/ConfirmSkillIncrementWindowCanvas.h"
#include "screens/shop/CounterOfferDisplay.h"
#include "screens/shop/EndTradeWindow.h"
#include "screens/shop/InputFieldAddOn.h"
#include "screens/shop/InventoryCash.h"
#include "screens/shop/InventoryCashShowDifference.h"
#include "screens/shop/InventoryCashWaitForDifference.h"
#include "screens/shop/InventoryEmployees.h"
#include "screens/shop/InventorySize.h"
#include "screens/shop/ItemAsset.h"
#include "screens/shop/ItemDetails.h"
#include "screens/shop/NPCAsset.h"
#include "screens/shop/NPCBaloon.h"
#include "screens/shop/NPCBaloonButton.h"
#include "screens/shop/NPCRenderer.h"
#include "screens/shop/PCInfo.h"
#include "screens/shop/PCSkillsManager.h"
#include "screens/shop/PCStory.h"
#include "screens/shop/PointerListenerInc.h"
#include "screens/shop/ScaleBumper.h"
#include "screens/shop/ScanControls.h"
#include "screens/shop/ScanWindowCanvas.h"
#include "screens/shop/ShopAsset.h"
#include "screens/shop/ShopCounterScreen.h"
#include "screens/shop/ShowInventoryChange.h"
#include "screens/shop/TableControls.h"
#include "screens/shop/TableGameInfo.h"
#include "screens/shop/TaccuinoMGIn.h"
#include "screens/shop/TaccuinoMGOut.h"
#include "screens/shop/TaskWindow.h"
#include "screens/shop/TradeControls.h"
#include "screens/shop/TrashItemWindowCanvas.h"

namespace korv::screens::shop {

// Holds no state of its own; everything goes into the registry passed in. The abstract
// TableCounter is absent because it leaves Values unimplemented and cannot be created by itself.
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
    registry.Register<TaskWindow>();
    registry.Register<TrashItemWindowCanvas>();
    registry.Register<PCInfo>();
    registry.Register<PCStory>();
    registry.Register<PCSkillsManager>();
    registry.Register<ConfirmSkillIncrementWindowCanvas>();
    // These derive from StateHook rather than Component, hence the other call. ShowInventoryChange
    // matters to TableGameInfo: that class sets "Showing" and holds back further changes until the
    // flag clears, and the hook clears it when the state ends. Without it the first pop-up could
    // block the later ones.
    registry.RegisterHook<ShowInventoryChange>();
    registry.RegisterHook<InventoryCashShowDifference>();
    registry.RegisterHook<InventoryCashWaitForDifference>();
    registry.RegisterHook<TaccuinoMGIn>();
    registry.RegisterHook<TaccuinoMGOut>();
    // The counter: balloon, trade controls, sheet, windows and scanner.
    registry.Register<NPCBaloon>();
    registry.Register<NPCBaloonButton>();
    registry.Register<TradeControls>();
    registry.Register<CounterOfferDisplay>();
    registry.Register<PointerListenerInc>();
    registry.Register<InputFieldAddOn>();
    registry.Register<ItemDetails>();
    registry.Register<EndTradeWindow>();
    registry.Register<BrainwashCanvas>();
    registry.Register<ScanControls>();
    registry.Register<ScanWindowCanvas>();
    registry.Register<CallExpertWindowCanvas>();
    // The counter's hooks, kept apart from its components above because they go through
    // RegisterHook. They follow animator states of the balloon and its buttons.
    registry.RegisterHook<BaloonInBehaviour>();
    registry.RegisterHook<BaloonOutBehaviour>();
    registry.RegisterHook<ButtonPopInBehaviour>();
    registry.RegisterHook<ButtonPopOutBehaviour>();
    registry.RegisterHook<ButtonPoppedBehaviour>();
}

}  // namespace korv::screens::shop
