/*
 * Derives auction prices from a final price or a current offer and generates the lots with their
 * sellers. The prices end on a price step, which itself depends on the amount, so the step is
 * looked up for the value being rounded.
 */
#include "rules/AuctionPricing.h"

#include <cmath>

#include "data/NPCType.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "rules/ItemGeneratorService.h"
#include "rules/NPCGeneratorService.h"

namespace korv::rules {

int AuctionPricing::ShareRoundedUp(int price, float minShare, float maxShare) {
    const float share = minShare + data::RandomStream::Value() * (maxShare - minShare);
    // A share of 0.5 of 1001 is 500.5, which becomes 501 and is then raised to its price step. The
    // result can therefore lie slightly above the upper share.
    const int value = static_cast<int>(std::ceil(share * static_cast<float>(price)));
    return data::Utils::GetPriceRoundedByIncrement(value, data::Utils::GetCounterOfferIncrement(value), true);
}

int AuctionPricing::GetStartingBid(int itemFinalPrice) {
    return ShareRoundedUp(itemFinalPrice, STARTING_BID_MIN_SHARE, STARTING_BID_MAX_SHARE);
}

int AuctionPricing::GetNpcMaxBid(int npcFinalPrice) {
    return ShareRoundedUp(npcFinalPrice, NPC_MAX_BID_MIN_SHARE, NPC_MAX_BID_MAX_SHARE);
}

int AuctionPricing::GetNextBid(int currentOffer) {
    const int sum =
        currentOffer + AUCTION_BID_MULTIPLIER * data::Utils::GetCounterOfferIncrement(currentOffer);
    // The sum may fall where another step applies, so the step is looked up again. If the step at
    // 100 were 10, the sum would be 150, rounded by the step of 150.
    return data::Utils::GetPriceRoundedByIncrement(sum, data::Utils::GetCounterOfferIncrement(sum), true);
}

data::Item AuctionPricing::GenerateNewAuctionItem(int level) {
    return ItemGeneratorService::generateNewItemOfMinRarity(level, data::Rarity::RARE, std::nullopt, true);
}

data::NPC AuctionPricing::GenerateNewAuctionNPC(int level, const data::Item& item) {
    return NPCGeneratorService::generateNewNPC(level, data::NPCType::SELLER, item);
}

std::vector<data::NPC> AuctionPricing::GenerateAuctionStorageNpcWithItems(int numberOfItems, int level) {
    std::vector<data::NPC> sellers;
    for (int i = 0; i < numberOfItems; ++i)
        sellers.push_back(GenerateNewAuctionNPC(level, GenerateNewAuctionItem(level)));
    return sellers;
}

}  // namespace korv::rules
