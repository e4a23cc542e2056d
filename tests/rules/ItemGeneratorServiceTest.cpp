/*
 * Runs the rarity, quality and item generators on scripted random draws, so that the expected
 * result of a case can be worked out from the numbers fed in. The generators are static and take
 * no stream; a scoped object puts the test's stream in place for as long as it lives. The fixture
 * does the same for the content tables, which a test may edit before it calls the service and
 * inspect afterwards. The order of the draws is part of what is checked, so a generator that draws
 * in another order needs its scripts changed too.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <variant>

#include "ShopFixtures.h"
#include "data/Clock.h"
#include "data/DirectEvent.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/QualityGeneratorService.h"
#include "rules/RarityGeneratorService.h"

using namespace korv;
using data::Quality;
using data::Rarity;
using rules::ItemGeneratorService;
using rules::QualityGeneratorService;
using rules::RarityGeneratorService;
using rules::test::FakeItemContent;

namespace {

// Value draws from a script; range draws answered with their lowest value and recorded.
class RangeRecorder final : public data::RandomSource {
public:
    // Taken from the front, so a test fills it in the order in which the generator draws.
    std::deque<float> values;
    std::vector<std::pair<int, int>> ranges;
    float Value() override {
        // Running dry raises an error, so one draw too many fails the test instead of going on
        // with an invented number.
        if (values.empty())
            throw std::logic_error("unscripted value draw");
        const float v = values.front();
        values.pop_front();
        return v;
    }
    int Range(int min, int maxExclusive) override {
        // The upper bound is kept as it was passed, exclusive; expected pairs therefore hold the
        // last year plus one.
        ranges.emplace_back(min, maxExclusive);
        return min;
    }
};

// An empty optional leaves that side unbounded. The draw count is part of the expectation: 0 where
// the bounds alone settle the rarity, 1 where the table is walked.
struct RarityCase {
    int level;
    float r;
    std::optional<Rarity> minimum, maximum;
    Rarity expected;
    int draws;
};

}  // namespace

// An edge belongs to the lower rarity: at level 1 a draw of 0.64 is still COMMON and 0.6401 is
// UNCOMMON. A minimum equal to the maximum, or above it, returns the maximum without touching the
// stream.
TEST(RarityGeneratorTest, WalksTheLevelTableAgainstOneDraw) {
    const RarityCase cases[] = {
        {1, 0.0f, {}, {}, Rarity::COMMON, 1},
        {1, 0.64f, {}, {}, Rarity::COMMON, 1},
        {1, 0.6401f, {}, {}, Rarity::UNCOMMON, 1},
        {1, 0.9601f, {}, {}, Rarity::RARE, 1},
        {1, 1.0f, {}, {}, Rarity::RARE, 1},  // never EPIC at the novice's level
        {9, 0.0f, {}, {}, Rarity::RARE, 1},  // COMMON and UNCOMMON have no share left
        {9, 1.0f, {}, {}, Rarity::MYTHIC, 1},
        {1, 0.0f, Rarity::RARE, {}, Rarity::RARE, 1},  // the shares below the minimum fall to it
        {1, 1.0f, Rarity::RARE, {}, Rarity::RARE, 1},
        {9, 1.0f, {}, Rarity::UNCOMMON, Rarity::UNCOMMON, 1},  // taken at the maximum untested
        {1, 0.9f, Rarity::RARE, Rarity::RARE, Rarity::RARE, 0},
        {1, 0.9f, Rarity::EPIC, Rarity::RARE, Rarity::RARE, 0},
    };
    for (const auto& c : cases) {
        data::ScriptedRandom random;
        // The value is scripted for the cases that draw nothing as well; there the count of 0
        // shows that it was left alone.
        random.PushValue(c.r);
        data::ScopedRandomStream scoped(random);
        EXPECT_EQ(RarityGeneratorService::generateItemRarity(c.level, c.minimum, c.maximum), c.expected)
            << "level " << c.level << " r " << c.r;
        EXPECT_EQ(random.DrawCount(), c.draws) << "level " << c.level << " r " << c.r;
    }
}

TEST(RarityGeneratorTest, InvertedBoundsLogTheErrorAndAFeatureIsAtMostLegendary) {
    data::LogCapture log;
    EXPECT_EQ(RarityGeneratorService::generateItemRarity(1, Rarity::EPIC, Rarity::RARE), Rarity::RARE);
    EXPECT_TRUE(log.Contains(data::LogLevel::Error,
                             "GenerateItemRarity, cannot generate rarity: minimumRarity (EPIC) is higher "
                             "than maximum rarity (RARE)"));

    data::ScriptedRandom random;
    random.PushValue(1.0f);
    data::ScopedRandomStream scoped(random);
    // The same draw of 1.0 at level 9 gives MYTHIC in the plain rarity table; the feature's own
    // ceiling turns it into LEGENDARY.
    EXPECT_EQ(RarityGeneratorService::generateSpecialFeatureRarity(9), Rarity::LEGENDARY);
    EXPECT_THROW(RarityGeneratorService::getBaseProbabilityRange(static_cast<Rarity>(0)),
                 std::invalid_argument);
}

// The share of TERRIBLE shrinks as the level rises: at level 1 it still covers a draw of 0.3, at
// level 9 it has ended before 0.1.
TEST(QualityGeneratorTest, WalksTheLevelTable) {
    const struct {
        int level;
        float r;
        Quality expected;
    } cases[] = {
        {1, 0.3f, Quality::TERRIBLE},   {1, 0.31f, Quality::BAD},      {1, 0.95f, Quality::GOOD},
        {1, 0.96f, Quality::VERY_GOOD}, {9, 0.02f, Quality::TERRIBLE}, {9, 0.1f, Quality::BAD},
    };
    for (const auto& c : cases) {
        data::ScriptedRandom random;
        random.PushValue(c.r);
        data::ScopedRandomStream scoped(random);
        EXPECT_EQ(QualityGeneratorService::GenerateItemQuality(c.level), c.expected) << c.level << " " << c.r;
    }
    EXPECT_EQ(QualityGeneratorService::GenerateItemQuality(1, Quality::GOOD, Quality::GOOD), Quality::GOOD);
}

// The higher the level, the more of the draw goes to the older slots: 0.11 is already slot 4, the
// newest, at level 1, while level 9 gives slot 1 at 0.24 and still slot 3 at 0.98. Feature counts
// grow with the level as well: 0.96 gives none at level 1, and 0.85 gives two at level 9.
TEST(ItemGeneratorTest, YearSlotAndFeatureCountTables) {
    const struct {
        int level;
        float r;
        int slot;
    } slots[] = {{1, 0.1f, 3}, {1, 0.11f, 4}, {9, 0.24f, 1}, {9, 0.6f, 2}, {9, 0.98f, 3}, {9, 0.99f, 4}};
    for (const auto& c : slots) {
        data::ScriptedRandom random;
        random.PushValue(c.r);
        data::ScopedRandomStream scoped(random);
        EXPECT_EQ(ItemGeneratorService::GetRandomYearSlot(c.level), c.slot) << c.level << " " << c.r;
    }
    const struct {
        int level;
        float r;
        int number;
    } features[] = {{1, 0.96f, 0}, {1, 0.97f, 1}, {9, 0.39f, 0}, {9, 0.83f, 1}, {9, 0.85f, 2}};
    for (const auto& c : features) {
        data::ScriptedRandom random;
        random.PushValue(c.r);
        data::ScopedRandomStream scoped(random);
        EXPECT_EQ(ItemGeneratorService::GetRandomNumberOfSpecialFeature(c.level), c.number)
            << c.level << " " << c.r;
    }
}

// The span is cut into quarters and the year is drawn within the slot's quarter. Uneven spans have
// their edges cut to whole years: 1900 to 1904 is five years, three quarters of that is 3.75, so
// slot 4 starts at 1903 and runs to the end. With three years or fewer, the slot counts years from
// the start and stops at the last one: in 1990 to 1991, slot 4 still gives 1991.
TEST(ItemGeneratorTest, SlotToYearTable) {
    const struct {
        int yearMin, yearMax;
        float slotDraw;  // at level 9: 0.1 slot 1, 0.5 slot 2, 0.9 slot 3, 1.0 slot 4
        int low, high;   // the year drawn from; equal with no range draw
    } cases[] = {
        {1990, 1991, 0.1f, 1990, 1990}, {1990, 1991, 0.5f, 1991, 1991}, {1990, 1991, 1.0f, 1991, 1991},
        {1900, 1999, 1.0f, 1975, 1999}, {1900, 1999, 0.9f, 1950, 1974}, {1900, 1999, 0.1f, 1900, 1924},
        {1900, 1903, 0.5f, 1901, 1901}, {1900, 1904, 1.0f, 1903, 1904},
    };
    for (const auto& c : cases) {
        RangeRecorder random;
        random.values.push_back(c.slotDraw);
        data::ScopedRandomStream scoped(random);
        const int year = ItemGeneratorService::GetRandomYear(c.yearMin, c.yearMax, 9);
        EXPECT_EQ(year, c.low) << c.yearMin << "-" << c.yearMax << " r " << c.slotDraw;
        // The plus one counts both end years: 1990 to 1991 is two years, while 1900 to 1903 is
        // four and already takes a range draw.
        if (c.yearMax - c.yearMin + 1 <= 3) {
            EXPECT_TRUE(random.ranges.empty());
        } else {
            // Stops the test here on a wrong count, because the next check reads element 0.
            ASSERT_EQ(random.ranges.size(), 1u);
            EXPECT_EQ(random.ranges[0], std::make_pair(c.low, c.high + 1))
                << c.yearMin << " r " << c.slotDraw;
        }
    }
    data::LogCapture log;
    EXPECT_THROW(ItemGeneratorService::GetRandomYear(2000, 1999, 1), std::runtime_error);
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "Invalid date range - YearMin: 2000, YearMax: 1999"));
}

class ItemGeneratorFixture : public ::testing::Test {
protected:
    FakeItemContent content = FakeItemContent::Full();
    // Declared after the content it is built from. Members are destroyed in reverse order, so the
    // scope ends while the tables still exist.
    rules::ScopedItemContent scopedContent{content};
};

// With a single feature a coin decides its kind, and 0.5 still means a context. The feature is
// chosen before the year, so the dating can respect the years of both rows.
TEST_F(ItemGeneratorFixture, NewItemDrawsInOrder) {
    // quality, rarity, number of features (1), coin (context), its rarity, year slot, year, authenticity
    data::ScriptedRandom random;
    random.PushValues({0.96f, 0.0f, 0.97f, 0.5f, 0.0f, 1.0f}).PushRange(1980).PushValue(1.0f);
    data::ScopedRandomStream scoped(random);
    const data::Item item = ItemGeneratorService::generateNewItem(1);
    // Nothing left over means that no scripted draw was skipped, which the checks on the item
    // alone might not show.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(item.Quality(), Quality::VERY_GOOD);
    EXPECT_EQ(item.BaseItem()->Id(), 101);
    EXPECT_EQ(item.Context()->Id(), 201);
    EXPECT_FALSE(item.HasPersonality());
    EXPECT_EQ(item.Dating(), 1980);
    EXPECT_TRUE(item.Authentic());  // COMMON is always authentic, yet the chance is drawn
    EXPECT_GT(item.FinalPrice(), 0);
    // The context is looked up by the whole span of the base item, because the item has no date
    // yet at that point.
    EXPECT_EQ(content.contextYearAsks.at(0), std::make_pair(1900, 1999));
}

// Two features take no coin, since the item gets one of each kind. The context is picked first,
// and its first year, 1950, becomes the limit for the personality lookup; the year is then drawn
// from what the rows have in common.
TEST_F(ItemGeneratorFixture, TwoFeaturesNarrowThePersonalitysYearAndTheDating) {
    // At the grandmaster's level a draw of 0 gives RARE rows.
    content.contexts[Rarity::RARE][0].SetYearMin(1950);
    content.personalities[Rarity::RARE][0].SetYearMax(1980);
    // quality, rarity, two features, context rarity, personality rarity, slot 4, year, authenticity
    data::ScriptedRandom random;
    random.PushValues({0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}).PushRange(1980).PushValue(0.0f);
    data::ScopedRandomStream scoped(random);
    const data::Item item = ItemGeneratorService::generateNewItem(9);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(content.personalityYearAsks.at(0), 1950);
    EXPECT_EQ(item.Dating(), 1980);
}

// The two scripted years differ, so the final date tells which dating was kept: 1990 belongs to
// the item with its features, 1995 to the item after they were dropped. Authenticity is drawn
// once, after the second dating.
TEST_F(ItemGeneratorFixture, AFeatureAboveTheMaximumIsDroppedAndTheItemDatedAgain) {
    // quality, rarity (UNCOMMON at the maximum), two LEGENDARY features, slot, year, slot, year, authenticity
    data::ScriptedRandom random;
    random.PushValues({0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}).PushRange(1990).PushValue(1.0f).PushRange(1995);
    random.PushValue(0.0f);
    data::ScopedRandomStream scoped(random);
    const data::Item item = ItemGeneratorService::generateNewItemOfMaxRarity(9, Rarity::UNCOMMON);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_FALSE(item.HasContext());
    EXPECT_FALSE(item.HasPersonality());
    EXPECT_EQ(item.Dating(), 1995);
    EXPECT_LE(item.FinalRarity(), Rarity::UNCOMMON);
}

// The expected pairs are half-open, as the recorder stores them. For RARE, 1925 to 1999 is 75
// years and a quarter is 18.75, so slot 1 covers 1925 to 1942 and is recorded as 1925 and 1943.
// For COMMON, 25 years give 6.25, so 1975 to 1980.
TEST_F(ItemGeneratorFixture, TheSecondDatingStaysInTheYearsOfTheMaximumRarity) {
    struct Case {
        Rarity maximum;
        std::pair<int, int> redrawn;  // the year range of slot 1 within the allowed years
    };
    // 1900 to 1999: RARE allows from 1925, UNCOMMON from 1950, COMMON from 1975; slot 1 takes the
    // oldest quarter of what is allowed, where a redraw over the whole row would reach 1900.
    for (const Case& c : {Case{Rarity::RARE, {1925, 1943}}, Case{Rarity::UNCOMMON, {1950, 1962}},
                          Case{Rarity::COMMON, {1975, 1981}}}) {
        // quality, rarity (at the maximum), two LEGENDARY features, slot 1, slot 1 again, authenticity
        RangeRecorder random;
        random.values = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
        data::ScopedRandomStream scoped(random);
        const data::Item item = ItemGeneratorService::generateNewItemOfMaxRarity(9, c.maximum);
        EXPECT_TRUE(random.values.empty());
        // Element 0 is the dating made with the features, element 1 the one repeated without them.
        ASSERT_EQ(random.ranges.size(), 2u);
        EXPECT_EQ(random.ranges[1], c.redrawn) << data::EnumName(c.maximum);
        EXPECT_EQ(item.FinalRarity(), c.maximum) << data::EnumName(c.maximum);
    }
}

TEST_F(ItemGeneratorFixture, AuthenticityFallsWithTheRunningFakeEvents) {
    // The manager is not passed to the service, yet its event list changes the result, so it has
    // to be alive while the authenticity is drawn.
    rules::GameManager manager;
    manager.StartNewGame();
    const float rare = 0.95f;
    for (const auto& [falseMod, expected] : {std::pair{0, true}, std::pair{20, false}}) {
        // Leaves exactly one event in the list on each pass, so the values of two passes cannot
        // add up.
        manager.Game().DirectEventList().clear();
        data::DirectEvent event;
        event.SetEffect(data::EventEffect::FALSE_MOD);
        event.SetValueMax(falseMod);
        manager.Game().DirectEventList().push_back(event);
        data::ScriptedRandom random;
        // The draw is 0.85. With a modifier of 0 the chance still covers it; a modifier of 20 has
        // to bring the chance below 0.85 for the item to be a fake.
        random.PushValue(rare - 0.1f);
        data::ScopedRandomStream scoped(random);
        EXPECT_EQ(ItemGeneratorService::GenerateItemAuthenticity(Rarity::RARE), expected) << falseMod;
        EXPECT_EQ(random.DrawCount(), 1);
    }
}

TEST_F(ItemGeneratorFixture, StartingItemsArePlainAuthenticAndFromTheNewerHalf) {
    // The UNCOMMON row now ends in 2000 and the COMMON one in 1999, so their newer halves start
    // differently: the middle is 1950 for the first and 1949.5, cut to 1949, for the second.
    content.baseItems[Rarity::UNCOMMON][0].SetYearMax(2000);
    RangeRecorder random;
    // Each item: its quality and its year slot (slot 4 at the novice's level); no rarity or authenticity
    // draw.
    for (int i = 0; i < 5; ++i)
        random.values.insert(random.values.end(), {0.5f, 1.0f});
    data::ScopedRandomStream scoped(random);
    const auto items = ItemGeneratorService::generateStartingItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(random.values.empty());
    // The lookups follow the order of the items, so range 0 belongs to an UNCOMMON item and range
    // 3 to the first COMMON one.
    EXPECT_EQ(content.baseItemAsks, (std::vector{Rarity::UNCOMMON, Rarity::UNCOMMON, Rarity::UNCOMMON,
                                                 Rarity::COMMON, Rarity::COMMON}));
    for (const auto& item : items) {
        EXPECT_TRUE(item.Authentic());
        EXPECT_FALSE(item.HasContext() || item.HasPersonality());
    }
    // 1900 to 2000 is cut to 1950 to 2000; slot 4 of it starts at 1988.
    EXPECT_EQ(random.ranges.at(0), std::make_pair(1988, 2001));
    // These are 51 years. Three quarters of that is 38.25, so slot 4 starts at 1949 + 38 = 1987,
    // and 2000 is the exclusive end.
    EXPECT_EQ(random.ranges.at(3), std::make_pair(1987, 2000));  // 1949 to 1999
}

TEST_F(ItemGeneratorFixture, TheRewardItemIsWorthExactly2000) {
    // The final price must come out as 2000 although this row is built with 90000.
    content.baseItems[Rarity::RARE].push_back(FakeItemContent::Base(426, Rarity::RARE, 90000, 1800, 1900));
    content.personalities[Rarity::EPIC].push_back(
        FakeItemContent::Feature<data::ItemPersonality>(81, Rarity::EPIC, 3.0f, 1800, 3000));
    // The item is dated to the clock's year, 2031, and not to a year from its row. Fixing the
    // clock keeps that expectation independent of the day the test runs.
    data::FixedClock clock({2031, 5, 6, 12, 0, 0});
    data::ScopedClock scopedClock(clock);
    data::ScriptedRandom random;  // nothing is drawn
    data::ScopedRandomStream scoped(random);
    const data::Item item = ItemGeneratorService::generateRewardStartingItem();
    EXPECT_EQ(item.FinalPrice(), 2000);
    EXPECT_EQ(item.Personality()->Id(), 81);
    EXPECT_FALSE(item.HasContext());
    EXPECT_EQ(item.Quality(), Quality::VERY_GOOD);
    EXPECT_EQ(item.Dating(), 2031);
    EXPECT_TRUE(item.Authentic());
}

TEST_F(ItemGeneratorFixture, AMissingRarityFallsToTheNearestOneWithRows) {
    content.baseItems.erase(Rarity::RARE);
    data::LogCapture log;
    data::ScriptedRandom random;
    // Both bounds are RARE, which settles the rarity without a draw, so the script goes straight
    // from the quality to the year slot and the year.
    random.PushValues({0.5f, 1.0f}).PushRange(1990);
    data::ScopedRandomStream scoped(random);
    const data::Item item =
        ItemGeneratorService::generateItem(true, 1, Rarity::RARE, Rarity::RARE, std::nullopt, std::nullopt);
    EXPECT_EQ(item.BaseItem()->Id(), 102);  // UNCOMMON, below before above
    EXPECT_TRUE(log.Contains(data::LogLevel::Warning, "Generated baseItem is null, rarity: "));
}

// Two draws decide the feature: the first picks the kind, a context up to 0.5, and the second
// picks the rarity from the weights of the employee's level. At level 3 the step from UNCOMMON to
// RARE lies between 0.12 and 0.13.
TEST_F(ItemGeneratorFixture, AddSpecialFeatureByEmployeeLevel) {
    const struct {
        int level;
        float coin, weight;
        bool context;
        Rarity rarity;
    } cases[] = {
        {1, 0.5f, 0.0f, true, Rarity::UNCOMMON}, {1, 0.51f, 0.5f, false, Rarity::RARE},
        {2, 0.0f, 0.99f, true, Rarity::EPIC},    {3, 0.0f, 0.12f, true, Rarity::UNCOMMON},
        {3, 0.0f, 0.13f, true, Rarity::RARE},
    };
    for (const auto& c : cases) {
        // A new item for each case, because one that already has a feature is refused.
        data::Item item;
        item.SetBaseItem(content.baseItems[Rarity::COMMON][0]);
        item.SetDating(1950);
        // Puts an old text in the cache. Adding the feature must empty it, or the item would keep
        // a description that lacks the feature.
        item.SetDescription("old text");
        data::ScriptedRandom random;
        random.PushValues({c.coin, c.weight});
        data::ScopedRandomStream scoped(random);
        ASSERT_TRUE(ItemGeneratorService::AddSpecialFeature(item, c.level));
        EXPECT_EQ(item.HasContext(), c.context);
        EXPECT_EQ(c.context ? item.Context()->Rarity() : item.Personality()->Rarity(), c.rarity) << c.level;
        EXPECT_TRUE(item.CachedDescription().empty());
        EXPECT_EQ(random.Remaining(), 0u);
    }
    // An item that already has a date asks for features of that single year, not of the base
    // item's span.
    EXPECT_EQ(content.contextYearAsks.back(), std::make_pair(1950, 1950));
}

TEST_F(ItemGeneratorFixture, AddSpecialFeatureRefusals) {
    data::Item featured;
    featured.SetBaseItem(content.baseItems[Rarity::COMMON][0]);
    featured.SetContext(content.contexts[Rarity::COMMON][0]);
    data::ScriptedRandom none;
    data::ScopedRandomStream scoped(none);
    data::LogCapture log;
    // The script is still empty here: this refusal needs no draw.
    EXPECT_FALSE(ItemGeneratorService::AddSpecialFeature(featured, 1));
    EXPECT_TRUE(log.Contains(data::LogLevel::Error,
                             "Skipping addSpecialFeature because item is null or already has a feature!"));

    data::Item plain;
    plain.SetBaseItem(content.baseItems[Rarity::COMMON][0]);
    plain.AssignFinalRarity();
    plain.AssignFinalPrice();
    const int price = plain.FinalPrice();
    content.personalities.erase(Rarity::UNCOMMON);
    // 0.9 picks a personality and 0.0 the rarity UNCOMMON, whose rows were just erased. Unlike
    // generateItem, this method does not move to a neighbouring rarity but gives up and leaves the
    // item as it was.
    none.PushValues({0.9f, 0.0f});
    EXPECT_FALSE(ItemGeneratorService::AddSpecialFeature(plain, 1));
    EXPECT_FALSE(plain.HasPersonality());
    EXPECT_EQ(plain.FinalPrice(), price);
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "Generated personality is null, rarity: "));

    none.PushValue(0.0f);
    // The item can be used again because the failed attempt left it without a feature. Level 4
    // lies outside the employee levels the method accepts.
    EXPECT_THROW(ItemGeneratorService::AddSpecialFeature(plain, 4), std::invalid_argument);
}
