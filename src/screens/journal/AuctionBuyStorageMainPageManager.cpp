/*
 * Builds the batch for a storage auction and draws it on the page shown before the bidding.
 * Initialize generates the sellers, keeps them in itemsInStorageList and renders one item per
 * section; joining hands that same list to the monitor, so the batch the player saw is the batch
 * that gets auctioned. The drawing routines are static and hold no page state, because the storage
 * bidding page calls them again with its own sections. Leaving goes through the monitor's question
 * box instead of closing the page directly.
 */
#include "screens/journal/AuctionBuyStorageMainPageManager.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/AuctionPricing.h"
#include "rules/GameManager.h"
#include "screens/journal/AuctionCanvasManager.h"
#include "screens/shop/ItemAsset.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void AuctionBuyStorageMainPageManager::Describe(engine::TypeBuilder& type) {
    type.Handler("JoinStorageAuction", &AuctionBuyStorageMainPageManager::JoinStorageAuction)
        .Handler("CloseStorageAuctionMainPage",
                 &AuctionBuyStorageMainPageManager::CloseStorageAuctionMainPage)
        .Handler("CloseByBackButton", &AuctionBuyStorageMainPageManager::CloseByBackButton)
        .Property("itemSection0", &AuctionBuyStorageMainPageManager::itemSection0)
        .Property("itemSection1", &AuctionBuyStorageMainPageManager::itemSection1)
        .Property("itemSection2", &AuctionBuyStorageMainPageManager::itemSection2)
        .Property("itemSection3", &AuctionBuyStorageMainPageManager::itemSection3)
        .Property("itemsDescription", &AuctionBuyStorageMainPageManager::itemsDescription);
}

// Searches the parents whenever the handle is empty and keeps the result. Callers test for null
// before using it.
AuctionCanvasManager* AuctionBuyStorageMainPageManager::Monitor() {
    if (!auctionManager)
        auctionManager = Owner().GetComponentInParent<AuctionCanvasManager>();
    return auctionManager.Get();
}

std::vector<engine::GameObject*> AuctionBuyStorageMainPageManager::Sections() const {
    return {itemSection0.Get(), itemSection1.Get(), itemSection2.Get(), itemSection3.Get()};
}

void AuctionBuyStorageMainPageManager::Initialize(int itemsNumber) {
    Monitor();
    const int level = static_cast<int>(rules::GameManager::Instance()->Game().Level());
    // Sellers are appended, so Initialize is meant to run once per page: a second call would add
    // to the first batch instead of replacing it.
    for (data::NPC& seller : GenerateAuctionStorageNpcWithItems(itemsNumber, level))
        itemsInStorageList.push_back(std::move(seller));
    PopulateItemsValues(Sections(), itemsInStorageList, true, itemsDescription.Get());
}

std::vector<data::NPC> AuctionBuyStorageMainPageManager::GenerateAuctionStorageNpcWithItems(int numberOfItems,
                                                                                            int level) {
    return rules::AuctionPricing::GenerateAuctionStorageNpcWithItems(numberOfItems, level);
}

// Sections and sellers are matched by index. With 4 sections and 3 sellers, sections 0 to 2 are
// drawn and section 3 is hidden; sellers beyond the last section are neither drawn nor described.
// A null section is skipped, but its item still adds to the description.
void AuctionBuyStorageMainPageManager::PopulateItemsValues(const std::vector<engine::GameObject*>& sections,
                                                           std::vector<data::NPC>& sellers,
                                                           bool populateDescription,
                                                           engine::Text* descriptionText) {
    const bool describing = populateDescription && descriptionText;
    std::string description;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        engine::GameObject* section = sections[i];
        if (i >= sellers.size()) {
            if (section)
                section->SetActive(false);
            continue;
        }
        data::Item& item = sellers[i].Item();
        if (section)
            RenderItem(item, *section);
        // A blank line goes between two descriptions; nothing is put before the first, so the text
        // does not start with empty lines.
        if (describing)
            description += (description.empty() ? "" : "\n\n") +
                           text::TextManager::ToUpperCaseFirstLetter(item.Description());
    }
    if (describing)
        descriptionText->SetText(description);
}

// Picture, overlay and rays are independent: a missing child or base item leaves that part as it
// was. The Image and Image/ConditionsLayer children, when present, must carry an Image component.
void AuctionBuyStorageMainPageManager::RenderItem(const data::Item& item, engine::GameObject& section) {
    section.SetActive(true);
    engine::GameObject* image = section.Find("Image");
    if (auto* bundles = storage::AssetBundleManager::Instance(); image && bundles && item.BaseItem())
        image->GetComponent<engine::Image>()->SetSprite(
            bundles->GetItemSprite(item.BaseItem()->SpriteName()));
    if (engine::GameObject* overlay = section.Find("Image/ConditionsLayer"))
        shop::ItemAsset::SetConditionSprite(item.Quality(), *overlay->GetComponent<engine::Image>());
    if (engine::GameObject* rays = section.Find("ScaledRays/Rays"))
        shop::ItemAsset::SetItemRays(item.FinalRarity(), *rays);
}

void AuctionBuyStorageMainPageManager::JoinStorageAuction() {
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->JoinStorageAuction(itemsInStorageList);
}

void AuctionBuyStorageMainPageManager::CloseStorageAuctionMainPage() {
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->QuitAuctionMainPagePopup();
}

}  // namespace korv::screens::journal
