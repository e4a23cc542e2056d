/*
 * Shows a shop for rent, decides once whether it can be taken and carries out the rent. Initialize
 * copies the shop from the ad and sets the OK button from cash, staff and stock. OK hands over to
 * the advertising manager, or to a one-frame routine without it, and both ways are meant to end in
 * RentShop, which updates the game before it closes the window and marks the ad.
 */
#include "screens/journal/ShopRentWindowCanvas.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/JournalWindows.h"
#include "screens/journal/ShopForRentAdAsset.h"
#include "screens/menus/GenericWindow.h"
#include "screens/shop/ShopAsset.h"
#include "services/AdsManager.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

using text::TextManager;

void ShopRentWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &ShopRentWindowCanvas::OkButton)
        .Handler("CancelButton", &ShopRentWindowCanvas::CancelButton)
        .Handler("RentShop", &ShopRentWindowCanvas::RentShop)
        .FindsChild(JournalWindows::OK_BUTTON_PATH)
        .FindsChild("GenericWindow/Image")
        .FindsInScene(SHOP_ASSET_NAME);
}

void ShopRentWindowCanvas::Initialize(ShopForRentAdAsset& shopAdParam) {
    shopAdObject = &shopAdParam.Owner();
    baseShop = shopAdParam.NewShop();
    const data::Game& game = rules::GameManager::Instance()->Game();
    if (auto* window = GetComponent<menus::GenericWindow>()) {
        // The description compares the offer with the current shop; an empty BaseShop stands in
        // when there is none.
        const auto& current = game.Shop().BaseShop();
        window->PrintOnWindow(
            TextManager::GenerateShopAdTitle(baseShop),
            TextManager::GenerateShopAdDescription(baseShop, current ? *current : data::BaseShop{}), false,
            false);
    }
    if (auto* bundles = storage::AssetBundleManager::Instance())
        if (engine::GameObject* image = Owner().Find("GenericWindow/Image"))
            image->GetComponent<engine::Image>()->SetSprite(bundles->GetShopSprite(baseShop.SpriteName()));

    auto& shop = *rules::ShopManager::Instance();
    // The first failed test picks the label, so missing cash hides a staff or stock problem. Equal
    // values pass: with 3 working locations, 3 employees fit and 4 do not.
    if (game.Cash() < baseShop.Price())
        JournalWindows::SetOkButton(Owner(), false, TextManager::NotEnoughMoney());
    else if (shop.TotalEmployeeCount() > baseShop.WorkingLocations())
        JournalWindows::SetOkButton(Owner(), false, TextManager::NotEnoughWorkingLocations());
    else if (static_cast<int>(game.Shop().InventoryList().size()) > baseShop.InventorySize())
        JournalWindows::SetOkButton(Owner(), false, TextManager::NotEnoughInventorySpace());
    else
        JournalWindows::SetOkButton(Owner(), true, TextManager::ShopRentButton());
}

// The flag stays set after OK, so neither a second OK nor a cancel gets through while the rent is
// pending.
void ShopRentWindowCanvas::OkButton() {
    if (buttonPressed)
        return;
    buttonPressed = true;
    // The advertising manager continues the rent on a following frame; nothing is shown before it.
    if (auto* ads = services::AdsManager::Instance())
        ads->ShowInterstitialAdToRentShop();
    else
        StartRoutine(RentNextFrame());
}

engine::Routine ShopRentWindowCanvas::RentNextFrame() {
    co_await engine::NextFrame{};
    RentShop();
}

// Reached by handler name as well as from RentNextFrame; a window already closing ignores the
// call, so the shop is not updated twice.
void ShopRentWindowCanvas::RentShop() {
    if (Owner().PendingDestroy())
        return;
    // UpdateShop has to run before SetSprite, which takes no shop and so depends on the game's
    // state. Its result is kept for the congratulation window below.
    const bool newLevel = rules::ShopManager::Instance()->UpdateShop(baseShop);
    if (engine::GameObject* shopAsset = Scene().Find(SHOP_ASSET_NAME))
        if (auto* asset = shopAsset->GetComponent<shop::ShopAsset>())
            asset->SetSprite();
    Destroy(Owner());
    // The ad is looked up through its handle, and the rent stands even if the ad is gone.
    if (engine::GameObject* ad = shopAdObject.Get())
        ad->GetComponent<ShopForRentAdAsset>()->MarkAnswered();
    if (auto* congrats = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
            GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW))
        congrats->PrintOnWindow(TextManager::CongratsTitle(), TextManager::NewShop(), false, newLevel);
}

void ShopRentWindowCanvas::CancelButton() {
    if (buttonPressed)
        return;
    buttonPressed = true;
    Destroy(Owner());
}

}  // namespace korv::screens::journal
