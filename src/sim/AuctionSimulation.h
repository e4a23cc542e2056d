#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "data/PCLevel.h"
#include "sim/LevelReport.h"
#include "sim/PriceBandTally.h"
#include "sim/RarityTally.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// What the player pays to win an auction when he keeps raising by the live auction's own steps
/// until the bid passes the auction's maximum bid, level by level.
class AuctionSimulation : public SimulationTool {
public:
    int numberOfIterations = 1000;
    int PERCENTAGE_PRICE_PER_ITEM_LOW_THRESHOLD = 90;
    int PERCENTAGE_PRICE_PER_ITEM_HIGH_THRESHOLD = 110;
    bool CONSIDER_MAX_BID = true;
    int LOW_NUMBER_OF_BID_THRESHOLD = 3;

    struct Ladder {
        int numberOfBids;
        int pricePaid;
    };
    /// From the opening bid up the steps until the bid passes the maximum bid.
    Ladder ClimbLadder(int startingBid, int maxBid) const;

    /// One auction's prices: the opening bid S, the maximum bid H, what was paid P and the true price F.
    struct Auction {
        int startingBid = 0;
        int maxBid = 0;
        int numberOfBids = 0;
        int pricePaid = 0;
        int finalPrice = 0;
    };

    /// The counters of one level.
    class LevelStats {
    public:
        explicit LevelStats(const AuctionSimulation& tool) : tool_(tool) {}

        int auctions = 0;
        int estimates = 0;
        RarityTally rarities;

        /// Counts the auction (rarities are the caller's, before or after).
        void Record(const Auction& auction);
        /// The lines from the average number of bids to the price bands.
        void AddLines(LevelReport& report) const;

    private:
        const AuctionSimulation& tool_;
        int bidsSum = 0;
        int shortAuctions = 0;
        int lowestBids = INT_MAX, highestBids = 0;
        std::string lowestBidsLine, highestBidsLine;
        int lowestPaid = INT_MAX, highestPaid = 0;
        int lowestPercentage = INT_MAX, highestPercentage = 0;
        std::string lowestPercentageLine, highestPercentageLine;
        std::int64_t paidSum = 0, finalSum = 0, lowPaidSum = 0, lowFinalSum = 0;
        int lowAuctions = 0, middleAuctions = 0, highAuctions = 0;
        PriceBandTally bands;
    };

protected:
    template <class T>
    static void DescribeFields(engine::TypeBuilder& type) {
        type.Property("numberOfIterations", static_cast<int T::*>(&AuctionSimulation::numberOfIterations));
        DescribeGo<T>(type);
    }
    template <class T>
    static void DescribeThresholds(engine::TypeBuilder& type) {
        using A = AuctionSimulation;
        type.Property("PERCENTAGE_PRICE_PER_ITEM_LOW_THRESHOLD",
                      static_cast<int T::*>(&A::PERCENTAGE_PRICE_PER_ITEM_LOW_THRESHOLD))
            .Property("PERCENTAGE_PRICE_PER_ITEM_HIGH_THRESHOLD",
                      static_cast<int T::*>(&A::PERCENTAGE_PRICE_PER_ITEM_HIGH_THRESHOLD))
            .Property("CONSIDER_MAX_BID", static_cast<bool T::*>(&A::CONSIDER_MAX_BID))
            .Property("LOW_NUMBER_OF_BID_THRESHOLD", static_cast<int T::*>(&A::LOW_NUMBER_OF_BID_THRESHOLD));
    }

    /// The header's tail: the thresholds and the flag.
    std::string ThresholdsText() const;
    void Simulate() override;
    virtual data::PCLevel FirstLevel() const = 0;
    virtual void SimulateLevel(data::PCLevel level) = 0;
};

}  // namespace korv::sim
