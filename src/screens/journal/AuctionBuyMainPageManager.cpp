/*
 * Runs the main page of a buying auction: it makes the auctions, each a seller with an item, and
 * shows the first ones of the list in the page's slots. A slot's position is also the index into
 * auctionList, and both joining and removing rely on that. RemoveAuction() changes only the list,
 * so PopulateMainPage() has to run afterwards for the slots to match it again. Joining and closing
 * are passed on to the monitor among the parents.
 */
#include "screens/journal/AuctionBuyMainPageManager.h"

#include "data/Log.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "rules/GameVisitServices.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "screens/journal/AuctionCanvasManager.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void AuctionBuyMainPageManager::Describe(engine::TypeBuilder& type) {
    type.Handler("JoinAuction", &AuctionBuyMainPageManager::JoinAuction)
        .Handler("CloseAuctionMainPage", &AuctionBuyMainPageManager::CloseAuctionMainPage)
        .Handler("CloseByBackButton", &AuctionBuyMainPageManager::CloseByBackButton)
        .Property("auction0", &AuctionBuyMainPageManager::auction0)
        .Property("auction1", &AuctionBuyMainPageManager::auction1)
        .Property("auction2", &AuctionBuyMainPageManager::auction2)
        .Property("auction3", &AuctionBuyMainPageManager::auction3);
}

// Keeps the monitor once found and searches the parents again only while the handle is empty. It
// can return null, which callers check.
AuctionCanvasManager* AuctionBuyMainPageManager::Monitor() {
    if (!auctionManager)
        auctionManager = Owner().GetComponentInParent<AuctionCanvasManager>();
    return auctionManager.Get();
}

void AuctionBuyMainPageManager::Initialize(int itemsNumber) {
    Monitor();
    // The list must be filled before the page is drawn, because an empty list closes the monitor.
    // This happens at once for an itemsNumber of 0.
    GenerateAuctions(itemsNumber);
    PopulateMainPage();
}

// Adds to the list without clearing it, so a second call would put its auctions after those still
// there.
void AuctionBuyMainPageManager::GenerateAuctions(int n) {
    const int level = static_cast<int>(rules::GameManager::Instance()->Game().Level());
    rules::GameVisitServices services(*rules::PCManager::Instance(), *rules::ShopManager::Instance());
    for (int i = 0; i < n; ++i) {
        const data::Item item = AuctionCanvasManager::GenerateNewAuctionItem(level);
        // The seller is made for this very item, which the page later reads back through
        // Npc().Item().
        data::NPC seller = AuctionCanvasManager::GenerateNewAuctionNPC(level, item);
        auctionList.emplace_back(std::move(seller), false, true, services);
    }
}

void AuctionBuyMainPageManager::PopulateMainPage() {
    // Once the last auction is gone there is nothing to choose, so the monitor closes instead of
    // showing an empty page; the slots are left as they were.
    if (auctionList.empty()) {
        if (AuctionCanvasManager* monitor = Monitor())
            monitor->CloseAuctionMonitor();
        return;
    }
    // Read once per fill and used for all join buttons, so they change only when the page is
    // filled again.
    const bool inventoryFull = rules::ShopManager::Instance()->IsInventoryFull();
    auto* bundles = storage::AssetBundleManager::Instance();
    for (int p = 0; p < VISIBLE_AUCTIONS_PER_PAGE; ++p) {
        engine::GameObject* slot = GetAuctionByPosition(p);
        if (!slot)
            continue;
        // With 2 auctions, positions 0 and 1 are shown and the later slots hidden. Auctions beyond
        // the visible positions wait in the list until removals move them forward.
        const bool shown = p < static_cast<int>(auctionList.size());
        slot->SetActive(shown);
        if (!shown)
            continue;
        data::NPCAssetInfo& auction = auctionList[static_cast<std::size_t>(p)];
        data::Item& item = auction.Npc().Item();
        // Without the bundles or a base item the slot keeps the picture it had.
        if (engine::GameObject* image = slot->Find("Image"); image && bundles && item.BaseItem())
            image->GetComponent<engine::Image>()->SetSprite(
                bundles->GetItemSprite(item.BaseItem()->SpriteName()));
        if (engine::GameObject* label = slot->Find("Text"))
            label->GetComponent<engine::Text>()->SetText(
                text::TextManager::ScannedItemDescription(item, auction.PcItemEstimatedPrice(), 0));
        // A full inventory disables joining but still lets the player look at the offers.
        if (engine::GameObject* join = slot->Find(JOIN_BUTTON_PATH))
            join->GetComponent<engine::Button>()->SetInteractable(!inventoryFull);
    }
}

// Null means either an unknown position, which is logged, or a slot that was not assigned, which
// is not; PopulateMainPage() skips both.
engine::GameObject* AuctionBuyMainPageManager::GetAuctionByPosition(int position) const {
    switch (position) {
        case 0:
            return auction0.Get();
        case 1:
            return auction1.Get();
        case 2:
            return auction2.Get();
        case 3:
            return auction3.Get();
        default:
            data::Log::Error("AuctionPosition " + std::to_string(position) + " non gestita");
            return nullptr;
    }
}

void AuctionBuyMainPageManager::JoinAuction(int position) {
    // Ignores a button whose position no longer has an auction behind it.
    if (position < 0 || position >= static_cast<int>(auctionList.size()))
        return;
    // The position goes along with the auction; it is the same index RemoveAuction() takes, and
    // holds only until an earlier entry is removed.
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->JoinAuction(auctionList[static_cast<std::size_t>(position)], position);
}

void AuctionBuyMainPageManager::RemoveAuction(int position) {
    // Later auctions move up by one: removing position 1 of 6 puts the former index 4 at 3, where
    // the next fill finds it. A position outside the list changes nothing.
    if (position >= 0 && position < static_cast<int>(auctionList.size()))
        auctionList.erase(auctionList.begin() + position);
}

// Does not close the page itself but leaves it to the monitor's quit popup.
void AuctionBuyMainPageManager::CloseAuctionMainPage() {
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->QuitAuctionMainPagePopup();
}

}  // namespace korv::screens::journal
