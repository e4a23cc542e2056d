/*
 * Checks how the article generator turns random draws and game state into staff and shop offers,
 * gifts, rewards, auctions and filler articles. Most tests queue the exact draws the generator
 * should ask for in a scripted stream, call it, and compare the result. They then check that no
 * draw is left over, so the number and order of draws are tested along with the outcome. The
 * content and advertising sources are set through static functions and are therefore shared state,
 * which the fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "JournalFixtures.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "rules/ArticleGeneratorService.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"

using namespace korv;
using data::AuctionType;
using rules::ArticleGeneratorService;
using rules::RewardEventTier;
using rules::test::FakeAdvertising;
using rules::test::FakeArticleContent;

namespace {

class ArticleGeneratorServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.StartNewGame();
        ArticleGeneratorService::UseContent(&content);
    }
    // The generator holds these pointers statically, while the objects belong to one test. Without
    // the reset it would keep pointing at destroyed fakes.
    void TearDown() override {
        ArticleGeneratorService::UseContent(nullptr);
        ArticleGeneratorService::UseAdvertising(nullptr);
    }

    data::Game& Game() { return manager.Game(); }

    // Adds an item to the player's shop, marked or not as a fake the player knows about. Calling
    // it again adds another entry with the same base id.
    void Own(bool knownFake) {
        data::BaseItem base;
        base.SetId(7);
        data::Item item;
        item.SetBaseItem(base);
        data::InventoryItem owned;
        owned.SetItem(item);
        owned.SetIdentifiedAsCounterfeit(knownFake);
        Game().Shop().InventoryList().push_back(owned);
    }

    FakeArticleContent content;
    rules::GameManager manager;
    rules::ShopManager shop{manager};
    // Declared before the scope that installs it, so that it is still alive when the scope ends.
    data::ScriptedRandom random;
    data::ScopedRandomStream scopedRandom{random};
};

std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row.Id());
    return ids;
}

}  // namespace

TEST_F(ArticleGeneratorServiceTest, EmployeeCandidates) {
    // One draw against 80 : 20 gives the number; then each candidate of the kind at the player's
    // level draws its type and its level (no name without a content database).
    const struct {
        // Selects the kind of candidate: clerks when false, experts when true.
        bool active;
        float draw;
        int level;
        std::vector<data::EmployeeType> expected;
    } cases[] = {
        {false, 0.0f, 1, {data::EmployeeType::CLERK}},
        {false, 0.79f, 3, {data::EmployeeType::CLERK}},
        {false, 0.8f, 5, {data::EmployeeType::CLERK, data::EmployeeType::CLERK}},
        {true, 0.5f, 9, {data::EmployeeType::EXPERT}},
        {true, 1.0f, 2, {data::EmployeeType::EXPERT, data::EmployeeType::EXPERT}},
    };
    for (const auto& c : cases) {
        random.PushValue(c.draw);
        // Queues one pair of draws per expected candidate. If the generator made more or fewer
        // candidates, the leftover count below would not be zero.
        for (size_t i = 0; i < c.expected.size(); ++i)
            random.PushRange(0).PushValue(0.0f);
        const auto list = ArticleGeneratorService::GenerateEmployeeAdList(c.active, c.level);
        std::vector<data::EmployeeType> types;
        for (const auto& employee : list)
            types.push_back(employee.EmployeeType());
        EXPECT_EQ(types, c.expected) << c.draw;
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(ArticleGeneratorServiceTest, ShopsForRentAreDistinctAndBoostedJustAboveTheCurrentOne) {
    // Current shop 1 with 2 fame points: shops 2 (+1), 3 (+3) and 5 (+2) weigh 4, shop 4 (+5) and
    // shop 6 (-1) weigh 1.
    content.shops = {FakeArticleContent::Shop(1, 2), FakeArticleContent::Shop(2, 3),
                     FakeArticleContent::Shop(3, 5), FakeArticleContent::Shop(4, 7),
                     FakeArticleContent::Shop(5, 4), FakeArticleContent::Shop(6, 1)};
    const data::BaseShop current = content.shops[0];
    // The first draw decides how many shops, each later one picks a shop by its share of the total
    // weight. For shops 2 to 6 the running sums are 4, 8, 9, 13 and 14, so 8.5 lies between 8 and
    // 9 and takes shop 4. A picked shop leaves the pool and the total shrinks.
    const struct {
        std::vector<float> draws;
        std::vector<int> expected;
    } cases[] = {
        // 1 shop (below 65 of 100); candidates 2,3,4,5,6 weigh 4,4,1,4,1 (14): u = 0 takes shop 2.
        {{0.1f, 0.0f}, {2}},
        // u = 8.5 of 14 falls in shop 4's single unit.
        {{0.64f, 8.5f / 14.0f}, {4}},
        // 2 shops: shop 6 last of 14; then shop 6 is out and 12.5 of 13 is shop 5's last unit.
        {{0.66f, 13.5f / 14.0f, 12.5f / 13.0f}, {6, 5}},
        {{1.0f, 0.0f, 0.0f}, {2, 3}},
    };
    for (const auto& c : cases) {
        for (float draw : c.draws)
            random.PushValue(draw);
        EXPECT_EQ(Ids(ArticleGeneratorService::GenerateRandomBaseShopAdList(current)), c.expected);
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(ArticleGeneratorServiceTest, ShopsForRentStopWhenTheContentRunsOut) {
    content.shops = {FakeArticleContent::Shop(1, 0), FakeArticleContent::Shop(2, 1)};
    data::LogCapture log;
    random.PushValues(
        {0.9f, 0.3f});  // two shops asked for, only shop 2 exists; the second pick draws nothing
    EXPECT_EQ(Ids(ArticleGeneratorService::GenerateRandomBaseShopAdList(content.shops[0])),
              std::vector<int>{2});
    // Running out is logged as an error, but the shops found so far are still returned.
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "no positive weight"));
}

TEST_F(ArticleGeneratorServiceTest, FreeGiftChecksInOrderAndDrawsOnlyWhenTheyHold) {
    FakeAdvertising advertising;
    // NONE means that no advertising source is set at all, NOT_SHOWN that one is set but reports
    // no ad as shown. Neither gives a gift unless it is forced.
    enum class Ads { NONE, NOT_SHOWN, SHOWN };
    const struct {
        int day;
        Ads ads;
        // Skips the day, the advertising and the chance: forced rows script no chance draw and
        // still get a gift, even on day 1.
        bool force;
        // The limit is inclusive: 0.7 gives a gift and 0.71 does not. Where the list is empty, an
        // earlier check must have decided without drawing.
        std::vector<float> chance;  // the 0.7 test, scripted only where it is drawn
        bool gift;
    } cases[] = {
        {7, Ads::SHOWN, false, {}, false},     {8, Ads::NONE, false, {}, false},
        {8, Ads::NOT_SHOWN, false, {}, false}, {8, Ads::SHOWN, false, {0.71f}, false},
        {8, Ads::SHOWN, false, {0.7f}, true},  {100, Ads::SHOWN, false, {0.0f}, true},
        {1, Ads::NONE, true, {}, true},        {8, Ads::NOT_SHOWN, true, {}, true},
    };
    for (const auto& c : cases) {
        advertising.shown = c.ads == Ads::SHOWN;
        ArticleGeneratorService::UseAdvertising(c.ads == Ads::NONE ? nullptr : &advertising);
        for (float draw : c.chance)
            random.PushValue(draw);
        // A gift draws an amount for each of the four tiers and then picks one. The pick of 0
        // takes the first tier, hence the value of 150 below.
        if (c.gift)
            random.PushRange(150).PushRange(300).PushRange(450).PushRange(600).PushValue(0.0f);
        const auto gift = ArticleGeneratorService::GenerateFreeGiftEvent(c.day, 1, c.force);
        ASSERT_EQ(gift.has_value(), c.gift) << c.day;
        EXPECT_EQ(random.Remaining(), 0u) << c.day;
        if (gift) {
            EXPECT_EQ(gift->Effect(), data::EventEffect::WIN_CASH);
            EXPECT_EQ(gift->EffectValue(), 150);
        }
    }
}

TEST_F(ArticleGeneratorServiceTest, RewardTiersScaleWithTheLevel) {
    // Every tier draws its amount (the script checks the scaled bounds), then one weighted pick.
    const struct {
        int level;
        int amounts[4][2];  // the scaled minimum and maximum of each tier
        // The picks lie at the tier limits: 0.49 is still the first tier and 0.5 already the
        // second, 0.899 the third and 0.9 the fourth.
        float pick;
        int tier;
    } cases[] = {
        {1, {{150, 250}, {300, 400}, {450, 550}, {600, 700}}, 0.49f, 0},  // NOVICE, 0.5
        {1, {{150, 250}, {300, 400}, {450, 550}, {600, 700}}, 0.5f, 1},
        {1, {{150, 250}, {300, 400}, {450, 550}, {600, 700}}, 0.899f, 2},
        {2, {{450, 750}, {900, 1200}, {1350, 1650}, {1800, 2100}}, 0.9f, 3},  // BEGINNER, 1.5
    };
    // Runs each case with the lowest and then the highest amounts, so both scaled bounds are
    // covered. At level 1 the first tier runs from 150 to 250, at level 2 it is three times that,
    // 450 to 750.
    for (const bool atMaximum : {false, true}) {
        for (const auto& c : cases) {
            for (const auto& tier : c.amounts)
                random.PushRange(tier[atMaximum ? 1 : 0]);
            random.PushValue(c.pick);
            const data::RewardEvent reward = ArticleGeneratorService::GenerateRewardFromTiers(c.level);
            EXPECT_EQ(reward.EffectValue(), c.amounts[c.tier][atMaximum ? 1 : 0]) << c.level << " " << c.pick;
            EXPECT_EQ(random.Remaining(), 0u);
        }
    }
    // One past the last of the four tiers. Both lookups must throw instead of returning a number
    // for it.
    const auto noTier = static_cast<RewardEventTier>(4);
    EXPECT_THROW(ArticleGeneratorService::GetCashThresholdForRewardEventTier(noTier, true),
                 std::invalid_argument);
    EXPECT_THROW(ArticleGeneratorService::GetFrequencyForRewardEventTier(noTier), std::invalid_argument);
}

TEST_F(ArticleGeneratorServiceTest, AuctionScheduleOverFiveWeeks) {
    // Without an item to sell, the auctions expected on days 15, 22 and 29 would not take place.
    Own(false);
    // The scripted draws of each day that draws: the next auction day's offset or a batch size.
    const std::map<int, int> draws = {{15, 1}, {16, 4}, {17, 4}, {21, 3}, {26, 2},
                                      {27, 2}, {28, 4}, {31, 3}, {32, 3}, {35, 4}};
    struct Expect {
        int day;
        std::optional<AuctionType> type;
        int items;
        int nextAuctionBuyDay;
    };
    const std::vector<Expect> schedule = {
        {15, AuctionType::TO_SELL, 1, 16},  // first set on a week's first day: in its own week
        {16, AuctionType::TO_BUY, 4, 16},
        {17, std::nullopt, 0, 26},  // passed: next week
        {18, std::nullopt, 0, 26},
        {20, std::nullopt, 0, 26},
        {21, AuctionType::TO_BUY_STORAGE, 3, 26},
        {22, AuctionType::TO_SELL, 1, 26},
        {23, std::nullopt, 0, 26},
        {26, AuctionType::TO_BUY, 2, 26},
        {27, std::nullopt, 0, 31},
        {28, AuctionType::TO_BUY_STORAGE, 4, 31},
        {29, AuctionType::TO_SELL, 1, 31},
        {31, AuctionType::TO_BUY, 3, 31},
        {32, std::nullopt, 0, 39},
        {35, AuctionType::TO_BUY_STORAGE, 4, 39},
    };
    data::LogCapture log;
    // Walks through the schedule alongside the days, so its rows must be in ascending order. Days
    // without a row must bring no auction.
    auto next = schedule.begin();
    for (int day = 1; day <= 35; ++day) {
        Game().IncrementDay();
        ASSERT_EQ(Game().Day(), day);
        // On a day without an entry nothing is queued, so the generator must manage without a
        // draw.
        if (auto draw = draws.find(day); draw != draws.end())
            random.PushRange(draw->second);
        const auto auction = ArticleGeneratorService::GenerateAuctionEvent(day, 1);
        EXPECT_EQ(random.Remaining(), 0u) << "day " << day;
        if (next != schedule.end() && next->day == day) {
            ASSERT_EQ(auction.has_value(), next->type.has_value()) << "day " << day;
            if (auction) {
                EXPECT_EQ(auction->AuctionType(), *next->type) << "day " << day;
                EXPECT_EQ(auction->ItemsNumber(), next->items) << "day " << day;
            }
            EXPECT_EQ(Game().NextAuctionBuyDay(), next->nextAuctionBuyDay) << "day " << day;
            ++next;
        } else {
            EXPECT_FALSE(auction.has_value()) << "day " << day;
        }
        if (day < 15) {
            EXPECT_EQ(Game().NextAuctionBuyDay(), -1);
        }
    }
    // Shows that each row was reached and compared.
    EXPECT_EQ(next, schedule.end());
    EXPECT_TRUE(log.Contains(data::LogLevel::Info, "Setting NextAuctionBuyDay to 16"));
    EXPECT_TRUE(log.Contains(data::LogLevel::Info, "Setting NextAuctionBuyDay to 39"));
}

TEST_F(ArticleGeneratorServiceTest, EveryWeekFromTheThirdHoldsOneAuctionToBuyOnItsDaysTwoToFive) {
    // Takes the place of the scripted stream within this test. The fixed seed makes the fifty runs
    // the same each time.
    data::SeededRandom seeded(7);
    data::ScopedRandomStream scoped(seeded);
    for (int run = 0; run < 50; ++run) {
        manager.StartNewGame();
        std::vector<int> buyDays;
        for (int day = 1; day <= 35; ++day) {
            Game().IncrementDay();
            const auto auction = ArticleGeneratorService::GenerateAuctionBuyEvent(day, 1);
            const int weekDay = data::Utils::GetDayOfWeekNumber(day);
            if (auction && auction->AuctionType() == AuctionType::TO_BUY) {
                EXPECT_GE(weekDay, 2);
                EXPECT_LE(weekDay, 5);
                buyDays.push_back(day);
            }
            // An auction is expected exactly on the seventh day of a week, for storage, and on the
            // day just added to the list. Before day 15 there is none.
            EXPECT_EQ(auction.has_value(),
                      day >= 15 && (weekDay == 7 || (!buyDays.empty() && buyDays.back() == day)));
        }
        // Days 15 to 35 are three weeks. The count is asserted first because the loop below reads
        // three entries.
        ASSERT_EQ(buyDays.size(), 3u);
        for (int week = 0; week < 3; ++week)
            EXPECT_EQ(data::Utils::GetWeekNumber(buyDays[week]), week + 3);
    }
}

TEST_F(ArticleGeneratorServiceTest, AuctionToSellNeedsASellableItemThatIsNoKnownFake) {
    for (int day = 1; day <= 15; ++day)
        Game().IncrementDay();
    EXPECT_FALSE(ArticleGeneratorService::GenerateAuctionSellEvent(15, 1).has_value());
    Own(true);
    EXPECT_FALSE(ArticleGeneratorService::GenerateAuctionSellEvent(15, 1).has_value());
    // The same item is no longer a known fake but locked, so the lock alone must now rule it out.
    Game().Shop().InventoryList().front().SetIdentifiedAsCounterfeit(false);
    Game().Shop().InventoryList().front().SetLocked(true);
    EXPECT_FALSE(ArticleGeneratorService::GenerateAuctionSellEvent(15, 1).has_value());
    // A second, free item is enough, although the locked one is still there.
    Own(false);
    EXPECT_TRUE(ArticleGeneratorService::GenerateAuctionSellEvent(15, 1).has_value());
    // Day 8 starts a week but comes before the third one. Day 16 is late enough but is not the
    // first day of its week.
    EXPECT_FALSE(ArticleGeneratorService::GenerateAuctionSellEvent(8, 1).has_value());
    EXPECT_FALSE(ArticleGeneratorService::GenerateAuctionSellEvent(16, 1).has_value());
    // None of these decisions may use up a random draw, as that would shift the draws of whatever
    // comes after.
    EXPECT_EQ(random.DrawCount(), 0);
    EXPECT_THROW(ArticleGeneratorService::GenerateItemsNumberByAuctionType(AuctionType::TO_SELL),
                 std::invalid_argument);
}

TEST_F(ArticleGeneratorServiceTest, FillerArticlesWithoutReplacement) {
    content.articleCount = 8;
    // A number of 0 or less gives an empty list without any draw. When all 8 are asked for, index
    // 0 takes the lowest one left each time, which gives them in order.
    const struct {
        int number;
        std::vector<int> draws;
        std::vector<int> expected;
    } cases[] = {
        {0, {}, {}},
        {-1, {}, {}},
        {1, {8}, {8}},  // one article: the table's own pick from 1 to the count
        // Indices into the shrinking pool 1..8: 7 takes 8, 0 takes 1, 2 of 2..7 takes 4.
        {3, {7, 0, 2}, {8, 1, 4}},
        {8, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        for (int draw : c.draws)
            random.PushRange(draw);
        EXPECT_EQ(Ids(ArticleGeneratorService::GenerateRandomArticleList(c.number)), c.expected) << c.number;
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(ArticleGeneratorServiceTest, FillerArticlesStopWhenTheContentRunsOut) {
    content.articleCount = 2;
    data::LogCapture log;
    // Index 1 of the pool 1, 2 takes article 2, then index 0 takes article 1. The pool is then
    // empty, and the two remaining places must not cause further draws.
    random.PushRange(1).PushRange(0);
    EXPECT_EQ(Ids(ArticleGeneratorService::GenerateRandomArticleList(4)), (std::vector<int>{2, 1}));
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "Only 2 articles for 4 places"));
}
