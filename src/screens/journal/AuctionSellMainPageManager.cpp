/*
 * Shows the shop's sellable items on four reusable cards and puts one chosen item up for sale.
 * Initialize must run first: it copies the items, counts the pages and shows page one; buttons and
 * keys then change currentPage and refill the cards. The inventory id stored for a card position
 * links a click to an item. Selling takes two steps: SellItemButton remembers the position and has
 * the monitor open a popup, then SellItem reads that position, prices the item through a generated
 * buyer and moves it from the inventory into the game's current sale.
 */
#include "screens/journal/AuctionSellMainPageManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/AuctionSell.h"
#include "data/Log.h"
#include "data/NPCType.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputState.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "rules/NPCGeneratorService.h"
#include "rules/ShopManager.h"
#include "screens/journal/AuctionCanvasManager.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

namespace {

void SetInteractable(const engine::Handle<engine::GameObject>& object, bool interactable) {
    if (object)
        if (auto* button = object->GetComponent<engine::Button>())
            button->SetInteractable(interactable);
}

// A button on a hidden object counts as off even if its own flag is on, so the page keys cannot do
// what the mouse could not.
bool Interactable(const engine::Handle<engine::GameObject>& object) {
    if (!object || !object->ActiveInHierarchy())
        return false;
    auto* button = object->GetComponent<engine::Button>();
    return button && button->Interactable();
}

}  // namespace

void AuctionSellMainPageManager::Describe(engine::TypeBuilder& type) {
    type.Handler("NextItemsPageButton", &AuctionSellMainPageManager::NextItemsPageButton)
        .Handler("PrevItemsPageButton", &AuctionSellMainPageManager::PrevItemsPageButton)
        .Handler("SellItemButton", &AuctionSellMainPageManager::SellItemButton)
        .Handler("CloseAuctionMainPage", &AuctionSellMainPageManager::CloseAuctionMainPage)
        .Handler("CloseByBackButton", &AuctionSellMainPageManager::CloseByBackButton)
        .Property("itemAsset0", &AuctionSellMainPageManager::itemAsset0)
        .Property("itemAsset1", &AuctionSellMainPageManager::itemAsset1)
        .Property("itemAsset2", &AuctionSellMainPageManager::itemAsset2)
        .Property("itemAsset3", &AuctionSellMainPageManager::itemAsset3)
        .Property("nextItemsButton", &AuctionSellMainPageManager::nextItemsButton)
        .Property("prevItemsButton", &AuctionSellMainPageManager::prevItemsButton);
}

// The parent lookup runs again as long as the handle is empty, and its result is kept for later
// calls. It can still end in null, so callers test the pointer before use.
AuctionCanvasManager* AuctionSellMainPageManager::Monitor() {
    if (!auctionManager)
        auctionManager = Owner().GetComponentInParent<AuctionCanvasManager>();
    return auctionManager.Get();
}

void AuctionSellMainPageManager::Initialize() {
    Monitor();
    sellableItemsList.clear();
    // The items are copied, so turning pages shows the state at this moment. SellItem does not
    // rely on these copies but fetches the item from the shop again by id.
    for (const data::InventoryItem* item : rules::ShopManager::Instance()->GetSellableItemsList(true))
        sellableItemsList.push_back(*item);
    if (sellableItemsList.empty())
        throw std::logic_error("Initializing AuctionSell with 0 items!");
    // Rounds up so that a partly filled last page counts: 9 items give 2.25 and so 3 pages, 8
    // items give exactly 2.
    pageTotal = static_cast<int>(std::ceil(static_cast<float>(sellableItemsList.size()) * 0.25f));
    currentPage = 1;
    PopulateMainPage();
    SetPageButtons(currentPage != pageTotal, false);
}

void AuctionSellMainPageManager::SetPageButtons(bool next, bool prev) {
    SetInteractable(nextItemsButton, next);
    SetInteractable(prevItemsButton, prev);
}

void AuctionSellMainPageManager::PopulateMainPage() {
    // All four positions are reset before filling, because a last page may use fewer cards and
    // would otherwise keep items of the page shown before.
    for (int p = 0; p < VISIBLE_ITEMS_PER_PAGE; ++p) {
        if (engine::GameObject* card = GetItemAssetByPosition(p))
            card->SetActive(false);
        SetInvItemId(p, "");
    }
    const int count = static_cast<int>(sellableItemsList.size());
    // currentPage counts from 1, the list from 0. With 9 items, page 3 starts at 8 and ends before
    // min(12, 9) = 9, so only card 0 is filled.
    const int first = VISIBLE_ITEMS_PER_PAGE * (currentPage - 1);
    const int last = std::min(VISIBLE_ITEMS_PER_PAGE * currentPage, count);
    for (int i = first; i < last; ++i)
        PopulateItemAsset(i - first, sellableItemsList[static_cast<std::size_t>(i)]);
}

void AuctionSellMainPageManager::PopulateItemAsset(int position, const data::InventoryItem& inventoryItem) {
    engine::GameObject* card = GetItemAssetByPosition(position);
    // Leaving before the id is stored keeps the position reset, so an item without a card cannot
    // be picked.
    if (!card)
        return;
    card->SetActive(true);
    data::Item item = inventoryItem.Item();
    if (engine::GameObject* image = card->Find("Image"))
        if (auto* bundles = storage::AssetBundleManager::Instance(); bundles && item.BaseItem())
            image->GetComponent<engine::Image>()->SetSprite(
                bundles->GetItemSprite(item.BaseItem()->SpriteName()));
    if (engine::GameObject* label = card->Find("Text"))
        label->GetComponent<engine::Text>()->SetText(text::TextManager::ScannedItemDescription(
            item, inventoryItem.EstimatedPrice(), inventoryItem.Payed()));
    // The same card objects serve every page, so stamps and sell button are set both ways; setting
    // them only when true would carry them over to the next item.
    if (engine::GameObject* stamp = card->Find("StampFake"))
        stamp->SetActive(inventoryItem.IdentifiedAsCounterfeit());
    if (engine::GameObject* stamp = card->Find("StampExpert"))
        stamp->SetActive(inventoryItem.EstimatedByExpert());
    if (engine::GameObject* sell = card->Find(SELL_BUTTON_PATH))
        sell->GetComponent<engine::Button>()->SetInteractable(!inventoryItem.IdentifiedAsCounterfeit());
    SetInvItemId(position, inventoryItem.Id());
}

void AuctionSellMainPageManager::NextItemsPageButton() {
    if (currentPage >= pageTotal)
        return;
    ++currentPage;
    PopulateMainPage();
    // After a step forward there is always a page behind, so only the next button depends on the
    // position.
    SetPageButtons(currentPage != pageTotal, true);
}

void AuctionSellMainPageManager::PrevItemsPageButton() {
    if (currentPage <= 1)
        return;
    --currentPage;
    PopulateMainPage();
    SetPageButtons(true, currentPage != 1);
}

void AuctionSellMainPageManager::SellItemButton(int position) {
    if (GetInvItemId(position).empty())
        return;
    // Nothing is sold yet. The position waits here for SellItem, and a later click on another
    // filled card replaces it.
    positionToBeSold = position;
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->SellItemPopup();
}

void AuctionSellMainPageManager::SellItem() {
    auto& shop = *rules::ShopManager::Instance();
    // The id is held as a copy because it is needed again for RemoveItem. If no card was ever
    // chosen, the position is still -1, the id comes back empty and the sale stops at the error
    // below.
    const std::string id = GetInvItemId(positionToBeSold);
    const data::InventoryItem* chosen = id.empty() ? nullptr : shop.GetInventoryItem(id);
    if (!chosen) {
        data::Log::Error("SellItem - no inventory item on card " + std::to_string(positionToBeSold));
        return;
    }
    data::Game& game = rules::GameManager::Instance()->Game();
    const int level = static_cast<int>(game.Level());
    const data::NPC buyer =
        rules::NPCGeneratorService::generateNewNPC(level, data::NPCType::BUYER, chosen->Item());
    data::AuctionSell sale;
    // Everything needed from the chosen item is read before RemoveItem, since the pointer need not
    // stay valid once the item has left the inventory.
    sale.SetItemOnAuction(*chosen);
    sale.SetItemOnAcutionSellingPrice(GetNpcMaxBid(buyer.FinalPrice()));
    game.SetCurrentAuctionSell(std::move(sale));
    shop.RemoveItem(id);
    // Logs the game's sale, not the local one, which has been moved from.
    data::Log::Info("Item put up for auction " + game.CurrentAuctionSell().ToString());
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->SellItemOkPopup();
}

// The share runs linearly from 1.05 to 1.2 with the draw. For a price of 100 and a draw of 0.5 it
// is 1.125, giving 112.5 and, rounded up, 113; that value then selects the increment to which it
// is itself rounded up.
int AuctionSellMainPageManager::GetNpcMaxBid(int npcFinalPrice) {
    const float share =
        FINAL_PRICE_PERCENTAGE_MIN +
        data::RandomStream::Value() * (FINAL_PRICE_PERCENTAGE_MAX - FINAL_PRICE_PERCENTAGE_MIN);
    const int value = static_cast<int>(std::ceil(share * static_cast<float>(npcFinalPrice)));
    return data::Utils::GetPriceRoundedByIncrement(value, data::Utils::GetCounterOfferIncrement(value), true);
}

void AuctionSellMainPageManager::CloseAuctionMainPage() {
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->QuitAuctionMainPagePopup();
}

// Null has two causes: a position outside 0 to 3, which is logged here, or a card handle that is
// empty. Both callers test for it.
engine::GameObject* AuctionSellMainPageManager::GetItemAssetByPosition(int position) const {
    switch (position) {
        case 0:
            return itemAsset0.Get();
        case 1:
            return itemAsset1.Get();
        case 2:
            return itemAsset2.Get();
        case 3:
            return itemAsset3.Get();
        default:
            data::Log::Error("ItemAssetPosition " + std::to_string(position) + " non gestita");
            return nullptr;
    }
}

std::string AuctionSellMainPageManager::GetInvItemId(int position) const {
    switch (position) {
        case 0:
            return invItemId0;
        case 1:
            return invItemId1;
        case 2:
            return invItemId2;
        case 3:
            return invItemId3;
        default:
            data::Log::Error("SetInvItemId - posizione " + std::to_string(position) + " non gestita.");
            return {};
    }
}

void AuctionSellMainPageManager::SetInvItemId(int position, const std::string& id) {
    switch (position) {
        case 0:
            invItemId0 = id;
            return;
        case 1:
            invItemId1 = id;
            return;
        case 2:
            invItemId2 = id;
            return;
        case 3:
            invItemId3 = id;
            return;
        default:
            data::Log::Error("SetInvItemId - posizione " + std::to_string(position) + " non gestita.");
    }
}

void AuctionSellMainPageManager::Update() {
    AuctionCanvasManager* monitor = Monitor();
    if (monitor && monitor->AlertShowing())
        return;
    // At most one page is turned per frame. If both keys go down together, Page Down wins while
    // its button is on; on the last page that button is off, so Page Up gets its turn.
    if (Input().GetKeyDown(engine::Key::PageDown) && Interactable(nextItemsButton))
        NextItemsPageButton();
    else if (Input().GetKeyDown(engine::Key::PageUp) && Interactable(prevItemsButton))
        PrevItemsPageButton();
}

}  // namespace korv::screens::journal
