/*
 * Simulates auctions level by level and gathers what a player who keeps raising would pay.
 * Simulate leaves each level from FirstLevel up to the derived tool's SimulateLevel, which can run
 * prices through ClimbLadder, feed the results to a LevelStats and print them with AddLines. A
 * LevelStats reads the thresholds from the tool through a reference, so it must not outlive that
 * tool.
 */
#include "sim/AuctionSimulation.h"

#include <cmath>

#include "data/Enum.h"
#include "rules/AuctionPricing.h"
#include "sim/TestUtils.h"

namespace korv::sim {

// The loop relies on GetNextBid returning more than it was given. If each step added 10, a start
// of 100 and a maximum of 120 would leave the loop with 5 bids at 130: CONSIDER_MAX_BID then gives
// 4 bids and 130, otherwise one further step gives 5 bids and 140. An opening bid above the
// maximum skips the loop.
AuctionSimulation::Ladder AuctionSimulation::ClimbLadder(int startingBid, int maxBid) const {
    int bid = startingBid;
    int bids = 2;
    while (bid <= maxBid) {
        ++bids;
        bid = rules::AuctionPricing::GetNextBid(bid);
    }
    if (CONSIDER_MAX_BID)
        return {bids - 1, bid};
    return {bids, rules::AuctionPricing::GetNextBid(bid)};
}

std::string AuctionSimulation::ThresholdsText() const {
    return "low threshold " + std::to_string(PERCENTAGE_PRICE_PER_ITEM_LOW_THRESHOLD) + ", high threshold " +
           std::to_string(PERCENTAGE_PRICE_PER_ITEM_HIGH_THRESHOLD) + " and considerMaxBid " +
           TestUtils::FlagText(CONSIDER_MAX_BID) + "!\n\n";
}

void AuctionSimulation::Simulate() {
    for (const auto& level : data::EnumEntries<data::PCLevel>())
        if (level.value >= FirstLevel())
            SimulateLevel(level.value);
}

// Leaves the auctions count to the caller, who must raise it once per recorded auction because
// AddLines uses it as the denominator.
void AuctionSimulation::LevelStats::Record(const Auction& a) {
    const std::string prices = " - startingBid " + std::to_string(a.startingBid) + " - maxBid " +
                               std::to_string(a.maxBid) + " - pricePaid " + std::to_string(a.pricePaid) +
                               " - finalPrice " + std::to_string(a.finalPrice) + "\n";
    if (a.numberOfBids < lowestBids) {
        lowestBids = a.numberOfBids;
        lowestBidsLine = "lowestNumberOfBids " + std::to_string(a.numberOfBids) + prices;
    } else if (a.numberOfBids > highestBids) {
        highestBids = a.numberOfBids;
        highestBidsLine = "highestNumberOfBids " + std::to_string(a.numberOfBids) + prices;
    }
    if (a.numberOfBids <= tool_.LOW_NUMBER_OF_BID_THRESHOLD)
        ++shortAuctions;
    bands.Add(a.pricePaid);
    // A first price is both the lowest and the highest so far: each extreme is kept on its own.
    if (a.pricePaid < lowestPaid)
        lowestPaid = a.pricePaid;
    if (a.pricePaid > highestPaid)
        highestPaid = a.pricePaid;
    // Rounded up, so 181 paid for a true price of 200 is 90.5 and counts as 91, just past a low
    // threshold of 90. With 110 as the high threshold, 109 is still in the middle and 110 is high.
    const int percentage = static_cast<int>(
        std::ceil(static_cast<float>(a.pricePaid) * 100.0f / static_cast<float>(a.finalPrice)));
    const std::string percentageTail = " - numberOfBids " + std::to_string(a.numberOfBids) + prices;
    if (percentage < lowestPercentage) {
        lowestPercentage = percentage;
        lowestPercentageLine = "minimumPercentagePerItem " + std::to_string(percentage) + percentageTail;
    } else if (percentage > highestPercentage) {
        highestPercentage = percentage;
        highestPercentageLine = "maximumPercentagePerItem " + std::to_string(percentage) + percentageTail;
    }
    bidsSum += a.numberOfBids;
    paidSum += a.pricePaid;
    finalSum += a.finalPrice;
    if (percentage <= tool_.PERCENTAGE_PRICE_PER_ITEM_LOW_THRESHOLD) {
        ++lowAuctions;
        lowPaidSum += a.pricePaid;
        lowFinalSum += a.finalPrice;
    } else if (percentage < tool_.PERCENTAGE_PRICE_PER_ITEM_HIGH_THRESHOLD) {
        ++middleAuctions;
    } else {
        ++highAuctions;
    }
}

void AuctionSimulation::LevelStats::AddLines(LevelReport& report) const {
    using Column = LevelReport::Column;
    // The average percentages divide sums instead of averaging each auction's percentage, so dear
    // auctions weigh more: 50 paid of 100 and 900 of 900 make 950 of 1000, or 95, not 75.
    report.Value("averageNumberOfBids ", TestUtils::GetIntegerAverageString(bidsSum, auctions))
        .Line(lowestBidsLine)
        .Line(highestBidsLine)
        .Count("lowNumberOfBidsOccurrencies ", shortAuctions, auctions, " )\n\n", Column::ShareOnly)
        .Value("minimumPricePaid ", std::to_string(lowestPaid))
        .Value("maximumPricePaid ", std::to_string(highestPaid))
        .Value("averagePricePaid ", TestUtils::GetIntegerAverageString(paidSum, auctions))
        .Line(lowestPercentageLine)
        .Line(highestPercentageLine)
        .Value("averagePercentagePricePerItem ", TestUtils::GetPercentage(paidSum, finalSum))
        .Value("averagePercentagePricePerItemBelowThreshold ",
               TestUtils::GetPercentage(lowPaidSum, lowFinalSum))
        .Count("percentagePricePerItemBelowLowThresholdOccurrencies ", lowAuctions, auctions, " )\n",
               Column::ShareOnly, " ( ")
        .Count("percentagePricePerItemBetweenThresholdsOccurrencies ", middleAuctions, auctions, " )\n",
               Column::ShareOnly, " ( ")
        .Count("percentagePricePerItemAboveHighThresholdOccurrencies ", highAuctions, auctions, " )\n\n",
               Column::ShareOnly, " ( ");
    rarities.AddBlock(report, auctions);
    bands.AddBlock(report, PriceBandTally::ITEM_LABELS, auctions);
}

}  // namespace korv::sim
