/*
 * Simulates storage auctions, where one bid buys a whole batch of items. For each level,
 * SimulateLevel generates batches, adds up their prices, climbs the bid ladder and records the
 * results in a LevelStats that starts empty for that level. The price paid is then split over the
 * items so that rarities are tallied with their part of the cost, and one report is written per
 * level.
 */
#include "sim/MassiveAuctionStorageTest.h"

#include <stdexcept>

#include "data/AuctionType.h"
#include "rules/ArticleGeneratorService.h"
#include "rules/AuctionPricing.h"

namespace korv::sim {

void MassiveAuctionStorageTest::Describe(engine::TypeBuilder& type) {
    DescribeFields<MassiveAuctionStorageTest>(type);
    DescribeThresholds<MassiveAuctionStorageTest>(type);
}

// Splits by each item's part of the batch price, rounding down, and gives the last seller the rest
// so that the shares add up to pricePaid exactly: 100 paid for three items of equal price gives
// 33, 33 and 34. A batch worth 0 puts the whole sum on the last seller.
std::vector<std::int64_t> MassiveAuctionStorageTest::SharesOfPricePaid(const std::vector<data::NPC>& sellers,
                                                                       int pricePaid) {
    std::int64_t batchPrice = 0;
    for (const auto& seller : sellers)
        batchPrice += seller.Item().FinalPrice();
    std::vector<std::int64_t> shares;
    std::int64_t given = 0;
    for (std::size_t i = 0; i < sellers.size(); ++i) {
        const bool last = i + 1 == sellers.size();
        const std::int64_t share =
            last ? pricePaid - given
                 : (batchPrice == 0 ? 0
                                    : std::int64_t{pricePaid} * sellers[i].Item().FinalPrice() / batchPrice);
        shares.push_back(share);
        given += share;
    }
    return shares;
}

void MassiveAuctionStorageTest::SimulateLevel(data::PCLevel level) {
    const int L = static_cast<int>(level);
    LevelStats stats(*this);
    for (int i = 0; i < numberOfIterations; ++i) {
        const int items = rules::ArticleGeneratorService::GenerateItemsNumberByAuctionType(
            data::AuctionType::TO_BUY_STORAGE);
        const auto sellers = rules::AuctionPricing::GenerateAuctionStorageNpcWithItems(items, L);
        Auction auction;
        int sellersPrice = 0;
        for (const auto& seller : sellers) {
            if (!seller.Item().BaseItem())
                throw std::runtime_error(
                    "MassiveAuctionStorageTest: a seller of the batch came without an item");
            // The maximum bid comes from the sellers' prices and the opening bid from the items'
            // own, so the two sums must stay apart.
            sellersPrice += seller.FinalPrice();
            auction.finalPrice += seller.Item().FinalPrice();
        }
        auction.maxBid = rules::AuctionPricing::GetNpcMaxBid(sellersPrice);
        auction.startingBid = rules::AuctionPricing::GetStartingBid(auction.finalPrice);
        const auto ladder = ClimbLadder(auction.startingBid, auction.maxBid);
        auction.numberOfBids = ladder.numberOfBids;
        auction.pricePaid = ladder.pricePaid;
        ++stats.auctions;
        stats.Record(auction);
        const auto shares = SharesOfPricePaid(sellers, auction.pricePaid);
        for (std::size_t s = 0; s < sellers.size(); ++s)
            stats.rarities.Add(sellers[s].Item().FinalRarity(), shares[s]);
    }
    LevelReport report("Generated " + std::to_string(stats.auctions) +
                       " storage auctions for progressionLevel " + LevelReport::LevelText(level) + ", " +
                       ThresholdsText());
    stats.AddLines(report);
    report.Write(true);
}

}  // namespace korv::sim
