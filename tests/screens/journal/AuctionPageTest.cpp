/*
 * Plays whole auctions on the bidding page through clicks, keys and clock steps, and checks the
 * countdown, the rivals' ceiling, the purchase, the split of a storage price and the choice of
 * rivals. A test gets its page from JoinSingle or JoinStorage, presses the bid button once to
 * start, and usually hands over to RunToTheEnd, which steps frames until the result box shows. The
 * bids seen on the way collect in lastSeenBid, bidders and listsSeen. Reopen clears those records
 * and replaces the window, so a page reference taken before it must not be used afterwards; the
 * table tests call it at the end of each pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "data/NPCAssetInfo.h"
#include "data/RandomStream.h"
#include "day/DayCycleDriver.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "rules/AuctionPricing.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/AuctionCanvasManager.h"
#include "screens/journal/AuctionPageManager.h"

namespace korv::screens::journal {
namespace {

using day::test::DayCycleDriver;

constexpr const char* MONITOR = "AuctionCanvas";
/// Far more than any auction of these tests lasts.
constexpr int AUCTION_SECONDS_LIMIT = 600;

/// The auction monitor opened over the first start of day, its bidding pages driven as a player
/// does: clicks and keys on the headless clock, with the game's random stream seeded.
class AuctionPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.StartNewGame();
        driver.Backend().StepFor(1.0);
        Reopen();
    }

    /// A fresh monitor for the next case of a table.
    void Reopen() {
        // Null on the first call, from SetUp; later calls remove the window of the previous case.
        if (monitor)
            driver.GetEngine().Scene().Destroy(monitor->Owner());
        // A frame runs between the destroy and the new window, so the old and the new monitor do
        // not share one.
        driver.Backend().Step(1);
        monitor = ScreenUtils::OpenWindowWith<AuctionCanvasManager>(driver.GetEngine(), MONITOR);
        ASSERT_NE(monitor, nullptr);
        driver.Backend().Step(2);
        // Zero stands for no bid yet, so the first bid of the next case differs from it and is
        // recorded.
        lastSeenBid = 0;
        bidders.clear();
        listsSeen.clear();
    }

    /// A seller whose item and own price are fixed, so the rivals' ceiling and the start are known
    /// to their price step.
    static data::NPC Seller(int itemFinalPrice, int sellerFinalPrice) {
        // Only the two prices are overwritten; the rest of the seller and of the item stays as the
        // generator made it.
        data::NPC seller =
            rules::AuctionPricing::GenerateNewAuctionNPC(1, rules::AuctionPricing::GenerateNewAuctionItem(1));
        seller.Item().SetFinalPrice(itemFinalPrice);
        seller.SetFinalPrice(sellerFinalPrice);
        return seller;
    }

    // The estimate is the player's own guess at the item's worth; it ends up on the bought item
    // and plays no part in the sellers' prices set here.
    AuctionPageManager& JoinSingle(int itemFinalPrice, int sellerFinalPrice, int estimate = 0) {
        data::NPCAssetInfo info;
        info.SetNpc(Seller(itemFinalPrice, sellerFinalPrice));
        info.SetPcItemEstimatedPrice(estimate);
        monitor->JoinAuction(info, 0);
        return ShownPage();
    }

    // Puts several equally priced sellers into one batch, which is sold as a single lot for a
    // single bid.
    AuctionPageManager& JoinStorage(int items, int itemFinalPrice, int sellerFinalPrice) {
        std::vector<data::NPC> batch;
        for (int i = 0; i < items; ++i)
            batch.push_back(Seller(itemFinalPrice, sellerFinalPrice));
        monitor->JoinStorageAuction(batch);
        return ShownPage();
    }

    // Gives the joined page two frames to appear, then takes the first active one in tree order.
    // It throws because gtest's ASSERT macros only work in functions returning void, and this one
    // returns a reference.
    AuctionPageManager& ShownPage() {
        driver.Backend().Step(2);
        for (auto* page : Pages())
            if (page->Owner().ActiveInHierarchy())
                return *page;
        throw std::runtime_error("no bidding page shown");
    }

    // Walks the window depth first, a parent before its children, and collects inactive pages too;
    // ShownPage does the filtering. The lambda is held in a std::function so that it can call
    // itself.
    std::vector<AuctionPageManager*> Pages() {
        std::vector<AuctionPageManager*> pages;
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
            if (auto* page = object.GetComponent<AuctionPageManager>())
                pages.push_back(page);
            for (const auto& child : object.Children())
                walk(*child);
        };
        walk(monitor->Owner());
        return pages;
    }

    std::string PathOf(AuctionPageManager& page, const std::string& child) {
        return page.Owner().Path() + "/" + child;
    }
    // The same button starts the auction and then places bids: the first press only starts the
    // clock and leaves the current bid at 0.
    engine::Button& BidButtonOf(AuctionPageManager& page) {
        return *page.Owner().Find("BidButton")->GetComponent<engine::Button>();
    }
    std::string TextOf(AuctionPageManager& page, const std::string& child) {
        return page.Owner().Find(child)->GetComponent<engine::Text>()->GetText();
    }
    void PressBid(AuctionPageManager& page, bool byKey) {
        if (byKey)
            driver.Backend().PressKey(AuctionPageManager::BID_KEY);
        else
            ASSERT_TRUE(driver.Backend().Click(PathOf(page, "BidButton")));
        driver.Backend().Step(2);
    }

    /// Frame by frame until the result box shows; calls `eachFrame` in between and records every
    /// new bid.
    void RunToTheEnd(AuctionPageManager& page, const std::function<void()>& eachFrame = {}) {
        // 600 seconds at sixty frames each make 36,000 frames, after which the loop gives up and
        // the assertion below fails.
        const int frames = AUCTION_SECONDS_LIMIT * 60;
        for (int frame = 0; frame < frames && !monitor->AlertShowing(); ++frame) {
            // Runs before the step, so a click or key made here is handled in the frame that
            // follows.
            if (eachFrame)
                eachFrame();
            driver.Backend().Step(1);
            // A bid is recognised by the changed price, and its bidder and rivals list are read in
            // that same frame, so the entries belong together.
            if (page.CurrentBid() != lastSeenBid) {
                lastSeenBid = page.CurrentBid();
                bidders.push_back(page.CurrentBidder());
                listsSeen.push_back(page.UsersList());
            }
        }
        ASSERT_TRUE(monitor->AlertShowing()) << "the auction did not end";
    }

    int Cash() { return driver.Game().Cash(); }
    // Returns a copy, so a list taken before an auction does not change when items are bought. To
    // empty the real list, go through the shop itself.
    std::vector<data::InventoryItem> Inventory() { return driver.Game().Shop().InventoryList(); }

    DayCycleDriver driver;
    // Owned by the scene, not by the fixture; Reopen destroys the old window through its owner
    // object.
    AuctionCanvasManager* monitor = nullptr;
    int lastSeenBid = 0;
    std::vector<std::string> bidders;
    // Filled together with bidders: entry i is the rivals list as it stood when bid i was seen.
    std::vector<std::vector<std::string>> listsSeen;
};

// The count starts at 4 but the label is capped, so it reads 3 both at 4 and at 3.
TEST_F(AuctionPageTest, TheClockTicksEverySecondShowsAtMostThreeAndStandsStillWhileTheExitQuestionIsOpen) {
    driver.Game().InitializeCash(100'000);
    AuctionPageManager& page = JoinSingle(1'000, 100'000);
    EXPECT_TRUE(page.IsStartButton());
    EXPECT_EQ(TextOf(page, "Figures/TimeLeftValue"), "0");
    PressBid(page, false);
    EXPECT_FALSE(page.IsStartButton());
    EXPECT_EQ(page.CurrentTime(), AuctionPageManager::TOTAL_BIDDING_TIME);
    EXPECT_EQ(TextOf(page, "Figures/TimeLeftValue"), "3");
    EXPECT_GE(page.BidTime(), AuctionPageManager::NPC_TIME_TO_BID_MIN);
    EXPECT_LE(page.BidTime(), AuctionPageManager::NPC_TIME_TO_BID_MAX);

    // 0.9 seconds stay short of the first tick; the further 0.2 bring the total to about 1.1,
    // enough for exactly one.
    driver.Backend().StepFor(0.9);
    EXPECT_EQ(page.CurrentTime(), 4) << "no tick before a second has passed";
    driver.Backend().StepFor(0.2);
    EXPECT_EQ(page.CurrentTime(), 3) << "no rival bids at 3";
    EXPECT_EQ(TextOf(page, "Figures/TimeLeftValue"), "3");

    // Kept from before the pause, so the last check uses the rival's bid time as it stood then.
    const int bidTime = page.BidTime();
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(3);
    ASSERT_TRUE(page.IsAuctionPaused());
    // Longer than the three seconds left, so a clock that kept running would show.
    driver.Backend().StepFor(5.0);
    EXPECT_EQ(page.CurrentTime(), 3);
    EXPECT_EQ(page.CurrentBid(), 0);

    driver.Backend().PressKey(engine::Key::Escape);  // the back key cancels a question
    driver.Backend().Step(3);
    EXPECT_FALSE(page.IsAuctionPaused());
    // The next tick takes 3 to 2, unless the rival's bid was due at 2: that bid puts the count
    // back to 4.
    EXPECT_EQ(page.CurrentTime(), bidTime == 2 ? 4 : 2) << "the count goes on from where it stood";
}

struct CeilingCase {
    int itemFinalPrice;
    int sellerFinalPrice;
    std::uint32_t seed;
};

// The table covers both orders of the two prices: the seller's is below the item's in the first
// two cases, 100 against 1,000, and above it in the other three.
TEST_F(AuctionPageTest, RivalsBidUntilThePricePassesTheirCeilingAndTheFirstBidIgnoresIt) {
    const CeilingCase cases[] = {
        {1'000, 100, 1}, {1'000, 100, 2}, {1'000, 1'500, 3}, {2'000, 4'000, 4}, {300, 700, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.itemFinalPrice << " seller " << c.sellerFinalPrice);
        data::RandomStream::Seed(c.seed);
        AuctionPageManager& page = JoinSingle(c.itemFinalPrice, c.sellerFinalPrice);
        // Must be read before the auction runs, because the next bid moves up with the bidding.
        const int startingBid = page.NextBid();
        PressBid(page, false);
        RunToTheEnd(page);

        EXPECT_FALSE(page.IsPgWinning());
        // -1 means that no rival has a bid pending.
        EXPECT_EQ(page.BidTime(), -1);
        EXPECT_GT(page.NextBid(), page.MaxBid()) << "the rivals stopped at their ceiling";
        // If the start were 1,000 and the ceiling 100, one rival would still bid 1,000 and the
        // auction would end there.
        if (startingBid > page.MaxBid())
            EXPECT_EQ(page.CurrentBid(), startingBid) << "one rival bid after Start, never again";
        else
            EXPECT_LE(page.CurrentBid(), page.MaxBid());
        EXPECT_FALSE(BidButtonOf(page).Interactable()) << "no bid after the end";
        Reopen();
    }
}

TEST_F(AuctionPageTest, APlayerWhoCannotAffordTheStartLeavesTheButtonDisabledAndARivalWins) {
    driver.Game().InitializeCash(100);
    AuctionPageManager& page = JoinSingle(1'000, 900);
    const auto inventory = Inventory();
    PressBid(page, false);
    EXPECT_FALSE(BidButtonOf(page).Interactable());
    // The key is pressed on every frame to show that it cannot get past the disabled button.
    RunToTheEnd(page, [&] {
        EXPECT_FALSE(BidButtonOf(page).Interactable());
        driver.Backend().PressKey(AuctionPageManager::BID_KEY);
    });
    EXPECT_FALSE(page.IsPgWinning());
    EXPECT_NE(page.CurrentBidder(), driver.Game().Pc().Nickname());
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(Inventory().size(), inventory.size());
}

TEST_F(AuctionPageTest, ThePlayerWhoBidsLastBuysTheItemAtTheBidByMouseOrByKey) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by key" : "by mouse");
        driver.Game().InitializeCash(50'000);
        AuctionPageManager& page = JoinSingle(2'000, 2'500, 1'800);
        // The inventory is not emptied between the two passes, so the purchase is checked as a
        // growth by one.
        const auto before = Inventory().size();
        PressBid(page, byKey);
        RunToTheEnd(page, [&] {
            // Bids whenever the button allows it, so rivals are answered until none bids again.
            // The cast to void gives both arms of the conditional the same type.
            if (BidButtonOf(page).Interactable())
                byKey ? driver.Backend().PressKey(AuctionPageManager::BID_KEY)
                      : (void)driver.Backend().Click(PathOf(page, "BidButton"));
        });
        ASSERT_TRUE(page.IsPgWinning());
        EXPECT_EQ(page.CurrentBidder(), driver.Game().Pc().Nickname());
        EXPECT_EQ(bidders.back(), driver.Game().Pc().Nickname());
        EXPECT_EQ(Cash(), 50'000 - page.CurrentBid());
        // Has to hold first, since the next checks take the last entry to be the item just bought.
        ASSERT_EQ(Inventory().size(), before + 1);
        EXPECT_EQ(Inventory().back().Payed(), page.CurrentBid());
        EXPECT_EQ(Inventory().back().EstimatedPrice(), 1'800);
        Reopen();
    }
}

// A bid of 1,000 for three items would be paid as 333, 333 and 334; for four items it divides
// evenly into 250 each.
TEST_F(AuctionPageTest, AStorageBatchCostsExactlyTheWinningBidSharedRoundedDownWithTheRemainderOnOneItem) {
    for (int items : {3, 4, 2}) {
        SCOPED_TRACE(::testing::Message() << items << " items");
        driver.Game().InitializeCash(100'000);
        // Leaves only the batch in the inventory, so the sum below covers nothing else.
        driver.Game().Shop().InventoryList().clear();
        AuctionPageManager& page = JoinStorage(items, 777, 1'000);
        ASSERT_TRUE(page.IsStorageAuction());
        PressBid(page, false);
        RunToTheEnd(page, [&] {
            if (BidButtonOf(page).Interactable())
                driver.Backend().Click(PathOf(page, "BidButton"));
        });
        ASSERT_TRUE(page.IsPgWinning());
        const int bid = page.CurrentBid();
        const auto bought = Inventory();
        ASSERT_EQ(static_cast<int>(bought.size()), items);
        int sum = 0;
        int withRemainder = 0;
        for (const auto& item : bought) {
            sum += item.Payed();
            EXPECT_EQ(item.EstimatedPrice(), 0);
            // Adds one for each item whose price differs from the rounded-down share.
            withRemainder += item.Payed() != bid / items;
        }
        EXPECT_EQ(sum, bid);
        // Zero when the bid divides evenly. Together with the exact sum, this puts the whole
        // remainder on one item.
        EXPECT_LE(withRemainder, 1);
        EXPECT_EQ(Cash(), 100'000 - bid);
        Reopen();
    }
}

TEST_F(AuctionPageTest, TheNextRivalIsNeverTheLastBidderAndTheRivalsListNeverShrinks) {
    for (std::uint32_t seed : {7u, 8u, 9u}) {
        data::RandomStream::Seed(seed);
        AuctionPageManager& page = JoinSingle(1'000, 6'000);
        // A copy from before the start, against which the list seen at each bid is compared.
        const auto rivals = page.UsersList();
        ASSERT_GE(rivals.size(), 3u);
        ASSERT_LE(rivals.size(), 5u);
        PressBid(page, false);
        RunToTheEnd(page);
        // At least four bids, so there are at least three neighbouring pairs to compare.
        ASSERT_GT(bidders.size(), 3u) << "seed " << seed;
        for (std::size_t i = 0; i < bidders.size(); ++i) {
            EXPECT_EQ(listsSeen[i], rivals);
            EXPECT_NE(std::find(rivals.begin(), rivals.end(), bidders[i]), rivals.end());
            // A nickname that occurs twice in the list could rightly bid twice in a row, so only
            // unique names are checked.
            if (i > 0 && std::count(rivals.begin(), rivals.end(), bidders[i]) == 1) {
                EXPECT_NE(bidders[i], bidders[i - 1]) << "seed " << seed << " bid " << i;
            }
        }
        Reopen();
    }
}

}  // namespace
}  // namespace korv::screens::journal
