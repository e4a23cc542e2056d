#pragma once

#include <string>
#include <string_view>

#include "data/AuctionType.h"
#include "data/PCLevel.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Image.h"

namespace korv::screens::journal {

class AuctionAdAsset;

/// The auction ad's answer: what the auction is, whether the player's level and inventory allow
/// it, and OK to enter the auction monitor. OK and cancel act once.
class AuctionAdWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionAdWindowCanvas";
    static constexpr const char* IMAGE_PATH = "GenericWindow/AuctionHammerImage";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(AuctionAdAsset& auctionAd);
    void OkButton();
    /// Closes the window and, unless closed by its cross, opens the monitor on the ad's auction.
    void AuctionEventAdIsOK(bool byCloseButton);
    void CancelButton();

    /// Storage batches from level 3, the other kinds from level 2.
    static data::PCLevel GetPCLevelNeededByAuctionType(data::AuctionType type);

private:
    void SetAuctionBuyImage(engine::SpriteRef v) { auctionBuyImage = std::move(v.sprite); }
    void SetAuctionSellImage(engine::SpriteRef v) { auctionSellImage = std::move(v.sprite); }
    void SetStorageAuctionImage(engine::SpriteRef v) { storageAuctionImage = std::move(v.sprite); }
    const engine::SpritePtr& GetAuctionImageByAuctionType(data::AuctionType type) const;
    /// Whether the inventory leaves room for (or holds something for) the auction's kind.
    static bool InventoryAllows(const AuctionAdAsset& auctionAd);

    std::string auctionCanvas;
    engine::SpritePtr auctionBuyImage, auctionSellImage, storageAuctionImage;
    engine::Handle<AuctionAdAsset> auctionAd;
    bool buttonPressed = false;
};

}  // namespace korv::screens::journal
