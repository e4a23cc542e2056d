/*
 * Plays numberOfIterations one-item auctions for a level and reports what it costs to win them.
 * Each round generates an item, then a seller for it, derives the bids from both, lets ClimbLadder
 * settle the price and hands the outcome to LevelStats. The report is written after the last
 * round, so a round that throws leaves its level without one.
 */
#include "sim/MassiveAuctionTest.h"

#include <stdexcept>

#include "rules/AuctionPricing.h"
#include "rules/PCManager.h"

namespace korv::sim {

void MassiveAuctionTest::Describe(engine::TypeBuilder& type) {
    DescribeFields<MassiveAuctionTest>(type);
    type.Property("STARTING_COMPETENCE", &MassiveAuctionTest::STARTING_COMPETENCE);
    DescribeThresholds<MassiveAuctionTest>(type);
}

void MassiveAuctionTest::SimulateLevel(data::PCLevel level) {
    const int L = static_cast<int>(level);
    LevelStats stats(*this);
    for (int i = 0; i < numberOfIterations; ++i) {
        const auto item = rules::AuctionPricing::GenerateNewAuctionItem(L);
        // An item without a base item stops the run, as does such a seller below, so an empty
        // result never enters the averages.
        if (!item.BaseItem())
            throw std::runtime_error("MassiveAuctionTest: no item was generated for the auction");
        const auto seller = rules::AuctionPricing::GenerateNewAuctionNPC(L, item);
        if (!seller.Item().BaseItem())
            throw std::runtime_error("MassiveAuctionTest: no seller was generated for the auction");
        auto* pc = rules::PCManager::Instance();
        if (!pc)
            throw std::runtime_error("MassiveAuctionTest: PCManager is not running");
        // Zero counts as no estimate. The result only feeds the estimate count; the bids below
        // don't depend on it.
        const bool estimated = pc->EstimatePriceForItem(item, STARTING_COMPETENCE, true) != 0;
        Auction auction;
        // The ladder's two ends come from different prices: the top from the seller's own
        // FinalPrice, the start from that of the item the seller holds.
        auction.maxBid = rules::AuctionPricing::GetNpcMaxBid(seller.FinalPrice());
        auction.startingBid = rules::AuctionPricing::GetStartingBid(seller.Item().FinalPrice());
        auction.finalPrice = item.FinalPrice();
        const auto ladder = ClimbLadder(auction.startingBid, auction.maxBid);
        auction.numberOfBids = ladder.numberOfBids;
        auction.pricePaid = ladder.pricePaid;
        ++stats.auctions;
        if (estimated)
            ++stats.estimates;
        stats.Record(auction);
        stats.rarities.Add(item.FinalRarity(), auction.pricePaid);
    }
    LevelReport report("Generated " + std::to_string(stats.auctions) + " auctions for progressionLevel " +
                       LevelReport::LevelText(level) + ", competence " + std::to_string(STARTING_COMPETENCE) +
                       ", " + ThresholdsText());
    report.Count("numberOfEstimatedItem ", stats.estimates, stats.auctions, " )\n",
                 LevelReport::Column::ShareOnly);
    stats.AddLines(report);
    report.Write(true);
}

}  // namespace korv::sim
