#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/InventoryItem.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::journal {

class AuctionCanvasManager;

/// The sell page: the sellable inventory four cards a page; the chosen item goes up for sale at
/// once and its result comes on a later day. Known fakes are shown but cannot be chosen.
class AuctionSellMainPageManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionSellMainPageManager";
    static constexpr int VISIBLE_ITEMS_PER_PAGE = 4;
    static constexpr float FINAL_PRICE_PERCENTAGE_MIN = 1.05f;
    static constexpr float FINAL_PRICE_PERCENTAGE_MAX = 1.2f;
    static constexpr const char* SELL_BUTTON_PATH = "SellButton";
    static void Describe(engine::TypeBuilder& type);

    /// Throws std::logic_error when nothing can be sold.
    void Initialize();
    void PopulateMainPage();
    void PopulateItemAsset(int position, const data::InventoryItem& inventoryItem);
    void NextItemsPageButton();
    void PrevItemsPageButton();
    void SellItemButton(int position);
    /// Puts the chosen card's item up for sale: priced by a buyer drawn for it, out of the
    /// inventory and into the game's sale.
    void SellItem();
    void CloseAuctionMainPage();
    void CloseByBackButton() { CloseAuctionMainPage(); }

    /// 105 % to 120 % of the buyer's price, rounded up to its price step (one draw).
    static int GetNpcMaxBid(int npcFinalPrice);

    engine::GameObject* GetItemAssetByPosition(int position) const;
    std::string GetInvItemId(int position) const;
    void SetInvItemId(int position, const std::string& id);
    int CurrentPage() const { return currentPage; }
    int PageTotal() const { return pageTotal; }

protected:
    /// Page Down and Page Up turn the pages while no question is open.
    void Update() override;

private:
    AuctionCanvasManager* Monitor();
    void SetPageButtons(bool next, bool prev);

    int currentPage = 1;
    int pageTotal = 0;
    std::vector<data::InventoryItem> sellableItemsList;
    engine::Handle<engine::GameObject> itemAsset0, itemAsset1, itemAsset2, itemAsset3;
    std::string invItemId0, invItemId1, invItemId2, invItemId3;
    engine::Handle<engine::GameObject> nextItemsButton, prevItemsButton;
    int positionToBeSold = -1;
    engine::Handle<AuctionCanvasManager> auctionManager;
};

}  // namespace korv::screens::journal
