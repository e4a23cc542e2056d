#pragma once

#include <string_view>
#include <vector>

#include "data/Item.h"
#include "data/NPC.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace korv::screens::journal {

class AuctionCanvasManager;

/// The storage page: the batch's items behind the unit's door, with their descriptions and no
/// estimates; the whole batch is auctioned as one lot.
class AuctionBuyStorageMainPageManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionBuyStorageMainPageManager";
    static constexpr int STORAGE_AUCTION_MAX_ITEMS = 4;
    static void Describe(engine::TypeBuilder& type);

    void Initialize(int itemsNumber);
    void JoinStorageAuction();
    void CloseStorageAuctionMainPage();
    void CloseByBackButton() { CloseStorageAuctionMainPage(); }

    const std::vector<data::NPC>& ItemsInStorageList() const { return itemsInStorageList; }

    /// That many sellers, each with a new auction item.
    static std::vector<data::NPC> GenerateAuctionStorageNpcWithItems(int numberOfItems, int level);
    /// Each seller's item in its section (the sections past the last seller hidden) and, when
    /// describing, the items' descriptions one after the other.
    static void PopulateItemsValues(const std::vector<engine::GameObject*>& sections,
                                    std::vector<data::NPC>& sellers, bool populateDescription,
                                    engine::Text* descriptionText);
    /// The item's picture, quality overlay and rarity rays in the section, which is shown.
    static void RenderItem(const data::Item& item, engine::GameObject& section);

private:
    AuctionCanvasManager* Monitor();
    std::vector<engine::GameObject*> Sections() const;

    engine::Handle<engine::GameObject> itemSection0, itemSection1, itemSection2, itemSection3;
    engine::Handle<engine::Text> itemsDescription;
    engine::Handle<AuctionCanvasManager> auctionManager;
    std::vector<data::NPC> itemsInStorageList;
};

}  // namespace korv::screens::journal
