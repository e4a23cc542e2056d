#include <gtest/gtest.h>

#include "data/RandomStream.h"
#include "rules/AuctionPricing.h"

namespace korv::rules {
namespace {

TEST(AuctionPricingTest, NextBidAddsFiveStepsRoundedToTheStepOfTheSum) {
    const struct {
        int current;
        int next;
    } cases[] = {{98, 104}, {950, 1000}, {1000, 1100}, {0, 5}, {10, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(AuctionPricing::GetNextBid(c.current), c.next) << c.current;
}

TEST(AuctionPricingTest, OpeningAndMaximumBidsAreSharesOfThePriceRoundedUpToTheirStep) {
    data::ScriptedRandom random;
    data::ScopedRandomStream scope(random);
    // The lowest share, the highest share, then a share in between whose value falls off the step.
    random.PushValues({0.0f, 1.0f, 0.0f, 1.0f, 0.5f});
    EXPECT_EQ(AuctionPricing::GetStartingBid(1000), 450);
    EXPECT_EQ(AuctionPricing::GetStartingBid(1000), 600);
    EXPECT_EQ(AuctionPricing::GetNpcMaxBid(1000), 800);
    EXPECT_EQ(AuctionPricing::GetNpcMaxBid(1000), 950);
    // 0.875 x 999 = 874.125: up to 875, then up to its step of 10.
    EXPECT_EQ(AuctionPricing::GetNpcMaxBid(999), 880);
    EXPECT_EQ(random.DrawCount(), 5);
}

}  // namespace
}  // namespace korv::rules
