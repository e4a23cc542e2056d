/*
 * Shows what an auction ad offers and decides whether the player may enter. Initialize() ties the
 * window to its ad, fills in text and picture, and enables OK only if both the level and the
 * inventory fit the auction's kind. OK destroys the window and opens the auction monitor for the
 * same ad, while cancel only destroys it. The pressed flag and the pending destruction together
 * keep either button from acting twice.
 */
#include "screens/journal/AuctionAdWindowCanvas.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/AuctionAdAsset.h"
#include "screens/journal/AuctionCanvasManager.h"
#include "screens/journal/JournalWindows.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

using data::AuctionType;
using text::TextManager;

void AuctionAdWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &AuctionAdWindowCanvas::OkButton)
        .Handler("CancelButton", &AuctionAdWindowCanvas::CancelButton)
        .Property("auctionCanvas", &AuctionAdWindowCanvas::auctionCanvas)
        .Property("auctionBuyImage", &AuctionAdWindowCanvas::SetAuctionBuyImage)
        .Property("auctionSellImage", &AuctionAdWindowCanvas::SetAuctionSellImage)
        .Property("storageAuctionImage", &AuctionAdWindowCanvas::SetStorageAuctionImage)
        .FindsChild(IMAGE_PATH)
        .FindsChild(JournalWindows::OK_BUTTON_PATH);
}

data::PCLevel AuctionAdWindowCanvas::GetPCLevelNeededByAuctionType(AuctionType type) {
    return type == AuctionType::TO_BUY_STORAGE ? data::PCLevel::APPRENTICE : data::PCLevel::BEGINNER;
}

void AuctionAdWindowCanvas::Initialize(AuctionAdAsset& ad) {
    auctionAd = &ad;
    const data::AuctionEvent& event = ad.AuctionEvent();
    const data::PCLevel needed = GetPCLevelNeededByAuctionType(event.AuctionType());
    // Levels compare by their order, so a player at exactly the needed level may enter. The same
    // flag goes into the description, which can then name the level needed.
    const bool disabled = rules::GameManager::Instance()->Game().Level() < needed;
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(ad.AdTitle(), TextManager::GetAuctionAdDescription(event, disabled, needed),
                              false, false);
    // An auction kind without a picture throws here, before the OK button is set.
    const engine::SpritePtr& picture = GetAuctionImageByAuctionType(event.AuctionType());
    if (engine::GameObject* image = Owner().Find(IMAGE_PATH))
        image->GetComponent<engine::Image>()->SetSprite(picture);
    // The inventory is looked at only when the level is high enough, and only once: the button
    // does not follow later changes while the window is open.
    JournalWindows::SetOkButton(Owner(), !disabled && InventoryAllows(ad),
                                TextManager::GetAuctionAdButtonLabel(event.AuctionType()));
}

const engine::SpritePtr& AuctionAdWindowCanvas::GetAuctionImageByAuctionType(AuctionType type) const {
    switch (type) {
        case AuctionType::TO_BUY:
            return auctionBuyImage;
        case AuctionType::TO_SELL:
            return auctionSellImage;
        case AuctionType::TO_BUY_STORAGE:
            return storageAuctionImage;
    }
    throw std::invalid_argument("Unkown auction type " + std::to_string(static_cast<int>(type)) +
                                " - GetAuctionImageByAuctionType");
}

bool AuctionAdWindowCanvas::InventoryAllows(const AuctionAdAsset& ad) {
    auto& shop = *rules::ShopManager::Instance();
    switch (ad.AuctionEvent().AuctionType()) {
        case AuctionType::TO_BUY:
            return !shop.IsInventoryFull();
        case AuctionType::TO_SELL:
            // A week's only sale is not spent on a page of known fakes that cannot be chosen.
            return !shop.GetSellableItemsList(false).empty();
        case AuctionType::TO_BUY_STORAGE:
            // The whole batch must fit: for 5 items, 5 free slots enable OK and 4 do not.
            return shop.GetNumberOfFreeInventorySlots() >= ad.AuctionEvent().ItemsNumber();
    }
    return false;
}

void AuctionAdWindowCanvas::OkButton() {
    if (buttonPressed)
        return;
    // Blocks a nested call only while the work runs. Later presses are stopped by the pending
    // destruction checked in AuctionEventAdIsOK().
    buttonPressed = true;
    AuctionEventAdIsOK(false);
    buttonPressed = false;
}

void AuctionAdWindowCanvas::AuctionEventAdIsOK(bool byCloseButton) {
    // The window goes at the frame's end: a second call in the same frame must not open a second
    // monitor.
    if (Owner().PendingDestroy())
        return;
    // Marked for destruction before the monitor opens, so a repeated call already finds the window
    // on its way out.
    Destroy(Owner());
    if (byCloseButton)
        return;
    // The ad is held by a handle and may be gone by now; the window then closes without a monitor.
    AuctionAdAsset* ad = auctionAd.Get();
    if (!ad)
        return;
    if (auto* monitor = ScreenUtils::OpenWindowWith<AuctionCanvasManager>(GetEngine(), auctionCanvas))
        monitor->Initialize(*ad);
}

void AuctionAdWindowCanvas::CancelButton() {
    if (buttonPressed || Owner().PendingDestroy())
        return;
    // Unlike in OkButton(), the flag stays set, so an OK press later in the same frame returns at
    // once.
    buttonPressed = true;
    Destroy(Owner());
}

}  // namespace korv::screens::journal
