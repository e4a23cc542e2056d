#pragma once

#include <vector>

#include "data/Item.h"
#include "data/NPC.h"

namespace korv::rules {

/// The prices of a live auction and the lots it is held for, shared by the auction pages and the
/// developers' auction simulations.
class AuctionPricing {
public:
    /// Price steps that one bid adds.
    static constexpr int AUCTION_BID_MULTIPLIER = 5;
    static constexpr float STARTING_BID_MIN_SHARE = 0.45f;
    static constexpr float STARTING_BID_MAX_SHARE = 0.6f;
    static constexpr float NPC_MAX_BID_MIN_SHARE = 0.8f;
    static constexpr float NPC_MAX_BID_MAX_SHARE = 0.95f;

    /// 45 % to 60 % of the item's final price, rounded up to its price step (one draw).
    static int GetStartingBid(int itemFinalPrice);
    /// 80 % to 95 % of the seller's final price, rounded up to its price step (one draw).
    static int GetNpcMaxBid(int npcFinalPrice);
    /// Five price steps of the current offer on top of it, rounded up to the step of the sum.
    static int GetNextBid(int currentOffer);

    /// A genuine item of at least RARE at the player's level.
    static data::Item GenerateNewAuctionItem(int level);
    /// The seller who brings that item, priced as a seller.
    static data::NPC GenerateNewAuctionNPC(int level, const data::Item& item);
    /// A storage batch: that many sellers, each with a new auction item.
    static std::vector<data::NPC> GenerateAuctionStorageNpcWithItems(int numberOfItems, int level);

private:
    static int ShareRoundedUp(int price, float minShare, float maxShare);
};

}  // namespace korv::rules
