/*
 * Hands the component classes of the journal to the engine's registry, one Register call per
 * class: the notebook and world pages, the ads with their answer windows, the auction pages and
 * the start-of-day screen. The work is a single static function without state, so the caller only
 * has to supply the registry. Shared pieces stay off the list: JournalAd has a pure virtual
 * OpenAnswerWindow and takes part through its concrete kinds, and JournalWindows holds nothing but
 * static helpers.
 */
#include "screens/journal/JournalScreens.h"

#include "screens/journal/AdList.h"
#include "screens/journal/AuctionAdAsset.h"
#include "screens/journal/AuctionAdWindowCanvas.h"
#include "screens/journal/AuctionAlertWindowManager.h"
#include "screens/journal/AuctionBuyMainPageManager.h"
#include "screens/journal/AuctionBuyStorageMainPageManager.h"
#include "screens/journal/AuctionCanvasManager.h"
#include "screens/journal/AuctionPageManager.h"
#include "screens/journal/AuctionSellMainPageManager.h"
#include "screens/journal/DummyAdAsset.h"
#include "screens/journal/DummyAdWindowCanvas.h"
#include "screens/journal/EmployeeAdAsset.h"
#include "screens/journal/EmployeeFireWindowCanvas.h"
#include "screens/journal/EmployeeHireWindowCanvas.h"
#include "screens/journal/EmployeeRecord.h"
#include "screens/journal/EmployeeStopTaskWindowCanvas.h"
#include "screens/journal/EventAdAsset.h"
#include "screens/journal/EventAdWindowCanvas.h"
#include "screens/journal/EventsWorldDetails.h"
#include "screens/journal/GameInfo.h"
#include "screens/journal/InventoryItemRecord.h"
#include "screens/journal/MultipleEmployeeNotAllowedWindowCanvas.h"
#include "screens/journal/RewardAdAsset.h"
#include "screens/journal/RewardAdWindowCanvas.h"
#include "screens/journal/ShopForRentAdAsset.h"
#include "screens/journal/ShopRentWindowCanvas.h"
#include "screens/journal/ShopWorldDetails.h"
#include "screens/journal/StartDayCanvass.h"
#include "screens/journal/StartDayPopupIn.h"
#include "screens/journal/StorageAuctionDoor.h"
#include "screens/journal/TaccuinoWindowCanvas.h"

namespace korv::screens::journal {

// A new journal component needs its include above and a line here. An ad and the window it opens
// are separate entries, such as RewardAdAsset and RewardAdWindowCanvas, because each sits on an
// object of its own.
void JournalScreens::Register(engine::ComponentRegistry& registry) {
    registry.Register<TaccuinoWindowCanvas>();
    registry.Register<EventsWorldDetails>();
    registry.Register<ShopWorldDetails>();
    registry.Register<EmployeeFireWindowCanvas>();
    registry.Register<EmployeeStopTaskWindowCanvas>();
    registry.Register<EmployeeRecord>();
    registry.Register<InventoryItemRecord>();
    registry.Register<GameInfo>();
    registry.Register<AuctionPageManager>();
    registry.Register<AdList>();
    registry.Register<AuctionAdAsset>();
    registry.Register<DummyAdAsset>();
    registry.Register<DummyAdWindowCanvas>();
    registry.Register<EmployeeAdAsset>();
    registry.Register<EmployeeHireWindowCanvas>();
    registry.Register<EventAdAsset>();
    registry.Register<EventAdWindowCanvas>();
    registry.Register<MultipleEmployeeNotAllowedWindowCanvas>();
    registry.Register<RewardAdAsset>();
    registry.Register<RewardAdWindowCanvas>();
    registry.Register<ShopForRentAdAsset>();
    registry.Register<ShopRentWindowCanvas>();
    registry.Register<StartDayCanvass>();
    // StartDayPopupIn derives from StateHook, not Component: an animator state calls its enter and
    // exit methods, so it goes in through RegisterHook instead of Register.
    registry.RegisterHook<StartDayPopupIn>();
    registry.Register<AuctionAdWindowCanvas>();
    registry.Register<AuctionCanvasManager>();
    registry.Register<AuctionAlertWindowManager>();
    registry.Register<AuctionBuyMainPageManager>();
    registry.Register<AuctionBuyStorageMainPageManager>();
    registry.Register<AuctionSellMainPageManager>();
    registry.Register<StorageAuctionDoor>();
}

}  // namespace korv::screens::journal
