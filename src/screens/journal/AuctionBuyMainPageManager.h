#pragma once

#include <string_view>
#include <vector>

#include "data/NPCAssetInfo.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::journal {

class AuctionCanvasManager;

/// The buy page: up to four lots, each a seller with one item and the player's estimate of it,
/// each auctioned on its own. The monitor closes when the last lot is gone.
class AuctionBuyMainPageManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionBuyMainPageManager";
    static constexpr int VISIBLE_AUCTIONS_PER_PAGE = 4;
    static constexpr const char* JOIN_BUTTON_PATH = "JoinButton";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(int itemsNumber);
    void GenerateAuctions(int n);
    void PopulateMainPage();
    engine::GameObject* GetAuctionByPosition(int position) const;
    void JoinAuction(int position);
    void RemoveAuction(int position);
    void CloseAuctionMainPage();
    void CloseByBackButton() { CloseAuctionMainPage(); }

    const std::vector<data::NPCAssetInfo>& AuctionList() const { return auctionList; }

private:
    AuctionCanvasManager* Monitor();

    engine::Handle<engine::GameObject> auction0, auction1, auction2, auction3;
    std::vector<data::NPCAssetInfo> auctionList;
    engine::Handle<AuctionCanvasManager> auctionManager;
};

}  // namespace korv::screens::journal
