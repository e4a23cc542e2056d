/*
 * Checks the player's skills and what they change: prices, chances, estimates and the buying of
 * points. A skill's current value is the player's own points, at most 9, plus a bonus from
 * employees, held to 12 together; tests that need more than 9 therefore hire someone. Chances are
 * tested with scripted draws just below and just above the expected value, and level-ups are seen
 * through recorded analytics events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "rules/PCManager.h"
#include "rules/RulesFixtures.h"

using namespace korv::data;
using korv::rules::PCManager;
using korv::rules::SkillPurchaseState;
using korv::rules::test::FakeGames;

namespace {

// Builds the manager on games of the test's own. The random scope and the analytics scope each
// follow the object they are built from, so they end before it is destroyed.
class PCManagerTest : public ::testing::Test {
protected:
    FakeGames games;
    PCManager manager{games};
    ScriptedRandom random;
    ScopedRandomStream scope{random};
    RecordingAnalyticsSink analytics;
    ScopedAnalyticsSink analyticsScope{analytics};

    // Points up to 9, the rest from a clerk, who boosts charisma.
    void SetCharisma(int value) {
        games.game.Pc().SetCharisma(value > 9 ? 9 : value);
        // Dismisses the clerk of an earlier case, whose bonus would otherwise still count.
        games.game.Shop().PassiveEmployees().clear();
        // A value of 12 becomes 9 points and a clerk with a bonus of 3.
        if (value > 9)
            games.Hire(EmployeeType::CLERK, value - 9);
    }
};

Item ItemOf(int finalPrice, Rarity rarity) {
    Item item;
    item.SetFinalPrice(finalPrice);
    item.SetFinalRarity(rarity);
    return item;
}

}  // namespace

// A second manager neither takes over the instance when it is built nor clears it when it is
// destroyed.
TEST_F(PCManagerTest, InstanceIsTheFirstManagerMadeUntilItIsDestroyed) {
    EXPECT_EQ(PCManager::Instance(), &manager);
    {
        FakeGames other;
        PCManager second(other);
        EXPECT_EQ(PCManager::Instance(), &manager);
    }
    EXPECT_EQ(PCManager::Instance(), &manager);
}

// Up to 6 the first three values grow by 0.04, 0.03 and 0.02 a point, and beyond that by half as
// much: a charisma of 12 gives 0.24 + 6 x 0.02 = 0.36 for the band. The chance of discovery has no
// bend and grows by 0.05 throughout.
TEST_F(PCManagerTest, CharismaCurvesBendAtSix) {
    struct Case {
        int charisma;
        float band, counterOffer, lastCall, fakeDiscovery;
    };
    for (Case c : {Case{0, 0.0f, 0.0f, 0.0f, 0.0f}, Case{3, 0.12f, 0.09f, 0.06f, 0.15f},
                   Case{6, 0.24f, 0.18f, 0.12f, 0.30f}, Case{7, 0.26f, 0.195f, 0.13f, 0.35f},
                   Case{12, 0.36f, 0.27f, 0.18f, 0.60f}}) {
        SetCharisma(c.charisma);
        // Confirms the set-up first, since a wrong skill value would make the four checks below
        // meaningless.
        ASSERT_EQ(manager.GetCurrentSkill(PCSkill::CHARISMA), c.charisma);
        EXPECT_FLOAT_EQ(manager.GetPriceVariationPercentageModifier(), c.band) << c.charisma;
        EXPECT_FLOAT_EQ(manager.GetCounterOfferModifier(), c.counterOffer) << c.charisma;
        EXPECT_FLOAT_EQ(manager.GetLastCallProbabilityModifier(), c.lastCall) << c.charisma;
        EXPECT_FLOAT_EQ(manager.GetFakeDiscoveryProbabilityModifier(), c.fakeDiscovery) << c.charisma;
    }
}

// Values out of range are stored as the nearest bound, without an error. The limit of 9 is for the
// player's own points; the total with employees goes to 12.
TEST_F(PCManagerTest, SetSkillHoldsThePointsToZeroToNine) {
    struct Case {
        int value, stored;
    };
    for (Case c : {Case{12, 9}, Case{-2, 0}, Case{9, 9}, Case{0, 0}, Case{4, 4}}) {
        manager.SetSkill(PCSkill::INSIGHT, c.value);
        EXPECT_EQ(games.game.Pc().Insight(), c.stored) << c.value;
    }
}

TEST_F(PCManagerTest, SetSkillReportsALevelUpOnlyWhenTheLevelRises) {
    for (int day = 0; day < 12; ++day)
        games.game.IncrementDay();
    BaseShop shop;
    shop.SetFamePoints(4);
    games.game.Shop().SetBaseShop(shop);
    games.game.Pc().SetCharisma(3);                                 // fame 7 with the shop's: NOVICE
    EXPECT_TRUE(manager.IncrementSkillByOne(PCSkill::COMPETENCE));  // fame 8: BEGINNER
    // Stops here if nothing was recorded, because front() on an empty list is undefined.
    ASSERT_EQ(analytics.Events().size(), 1u);
    const AnalyticsEvent& event = analytics.Events().front();
    EXPECT_EQ(event.name, "level_up");
    ASSERT_EQ(event.parameters.size(), 2u);
    EXPECT_EQ(event.parameters[0].first, "day");
    EXPECT_EQ(std::get<std::int64_t>(event.parameters[0].second), 12);  // the day
    EXPECT_EQ(event.parameters[1].first, "level");
    EXPECT_EQ(std::get<std::int64_t>(event.parameters[1].second), 2);

    EXPECT_FALSE(manager.IncrementSkillByOne(PCSkill::COMPETENCE));  // fame 9, still BEGINNER
    // Falling back a level counts neither as a level-up nor as an event.
    EXPECT_FALSE(manager.SetSkill(PCSkill::COMPETENCE, 0));          // down to NOVICE
    EXPECT_EQ(analytics.Events().size(), 1u);
}

// The two methods treat an unknown skill differently: setting it throws, while reading it returns
// -1.
TEST_F(PCManagerTest, ValuesThatAreNoSkill) {
    const auto noSkill = static_cast<PCSkill>(7);
    try {
        manager.SetSkill(noSkill, 1);
        FAIL() << "SetSkill took a value that is no skill";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "PCSkill 7 not handled in SetSkill method");
    }
    EXPECT_EQ(manager.GetCurrentSkill(noSkill), -1);
}

// A total of exactly 12 is allowed and not logged. 9 + 4 = 13 is held to 12, and the error names
// the sum before it was cut.
TEST_F(PCManagerTest, CurrentSkillAddsTheEmployeesBonusAndHoldsItToTwelve) {
    struct Case {
        int points, bonus, current;
        bool logged;
    };
    for (Case c : {Case{5, 0, 5, false}, Case{5, 3, 8, false}, Case{9, 3, 12, false}, Case{9, 4, 12, true},
                   Case{9, 6, 12, true}}) {
        LogCapture log;
        games.game.Pc().SetLuck(c.points);
        games.game.Shop().PassiveEmployees().clear();
        if (c.bonus > 0)
            games.Hire(EmployeeType::LUCK, c.bonus);
        EXPECT_EQ(manager.GetCurrentSkill(PCSkill::LUCK), c.current) << c.points << "+" << c.bonus;
        EXPECT_EQ(log.Contains(LogLevel::Error,
                               "Total LUCK is out of bounds: " + std::to_string(c.points + c.bonus)),
                  c.logged);
    }
}

// The draws are compared in the order greed, collector, competence, impatience. At insight 2 a
// draw of 0.56 misses the 0.55 for greed, and 0.41 is within the 0.42 for the collector trait.
TEST_F(PCManagerTest, VisibleTraitsAreFourChanceTestsInOrder) {
    struct Case {
        int insight;
        std::vector<float> draws;
        std::vector<NPCSkill> visible;
    };
    const std::vector<Case> cases{
        // Impatience is never seen at insight 0, even on a draw of 0.
        {0, {0.0f, 0.0f, 0.0f, 0.0f}, {NPCSkill::GREED, NPCSkill::COLLECTOR, NPCSkill::COMPETENCE}},
        {0, {0.44f, 0.31f, 0.14f, 0.0f}, {NPCSkill::GREED, NPCSkill::COMPETENCE}},
        // 0.55, 0.42, 0.29, 0.16
        {2, {0.56f, 0.41f, 0.30f, 0.15f}, {NPCSkill::COLLECTOR, NPCSkill::IMPATIENCE}},
        // Greed is certain from insight 11: the draw of 1 still sees it.
        {11, {1.0f, 1.0f, 1.0f, 1.0f}, {NPCSkill::GREED}},
    };
    for (const Case& c : cases) {
        games.game.Pc().SetInsight(c.insight > 9 ? 9 : c.insight);
        games.game.Shop().PassiveEmployees().clear();
        if (c.insight > 9)
            games.Hire(EmployeeType::PROFILER, c.insight - 9);
        for (float draw : c.draws)
            random.PushValue(draw);
        EXPECT_EQ(manager.GetVisibleNPCSkillsByInsight(), c.visible) << c.insight;
        // The four draws are used up even where a chance is zero or certain, so the stream moves
        // on by the same amount at any insight tested.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(PCManagerTest, LuckAndInsightChances) {
    struct Case {
        int skill;
        float goodEvent, customerBonus, recognizeFake;
    };
    for (Case c : {Case{0, 0.3f, 0.0f, 0.08f}, Case{6, 0.66f, 0.3f, 0.5f}, Case{9, 0.75f, 0.45f, 0.71f},
                   Case{12, 0.84f, 0.6f, 0.92f}}) {
        games.game.Pc().SetLuck(c.skill > 9 ? 9 : c.skill);
        games.game.Pc().SetInsight(c.skill > 9 ? 9 : c.skill);
        games.game.Shop().PassiveEmployees().clear();
        if (c.skill > 9) {
            games.Hire(EmployeeType::LUCK, c.skill - 9);
            games.Hire(EmployeeType::PROFILER, c.skill - 9);
        }
        EXPECT_FLOAT_EQ(manager.GetPositiveDirectEventProbability(), c.goodEvent) << c.skill;
        EXPECT_FLOAT_EQ(manager.GetCustomerBonusByLuck(), c.customerBonus) << c.skill;
        // CheckFake returns a plain yes or no, so its chance is pinned down by one draw just below
        // it and one just above.
        random.PushValues({c.recognizeFake - 0.005f, c.recognizeFake + 0.005f});
        EXPECT_TRUE(manager.CheckFake()) << c.skill;
        EXPECT_FALSE(manager.CheckFake()) << c.skill;
    }
}

// The chance starts from the rarity, gains 0.05 for each point of competence and loses 0.15 at an
// auction. COMMON with 3 points reaches 0.85 + 0.15 = 1.0; MYTHIC at an auction falls to 0.10 -
// 0.15 = -0.05, which not even a draw of 0 meets.
TEST_F(PCManagerTest, EstimateCheckByRarityCompetenceAndAuction) {
    struct Case {
        Rarity rarity;
        int competence;
        bool auction;
        float draw;
        bool estimates;
    };
    for (Case c : {Case{Rarity::COMMON, 0, false, 0.84f, true}, Case{Rarity::COMMON, 0, false, 0.86f, false},
                   Case{Rarity::COMMON, 3, false, 0.9999f, true},  // 1.0: always
                   Case{Rarity::MYTHIC, 0, false, 0.09f, true}, Case{Rarity::MYTHIC, 0, false, 0.11f, false},
                   Case{Rarity::MYTHIC, 0, true, 0.0f, false},  // -0.05: never
                   Case{Rarity::RARE, 4, true, 0.59f, true}, Case{Rarity::RARE, 4, true, 0.61f, false}}) {
        random.PushValue(c.draw);
        EXPECT_EQ(PCManager::EstimatePriceCheck(c.rarity, c.competence, c.auction), c.estimates)
            << EnumName(c.rarity) << " at " << c.competence << (c.auction ? " at auction" : "");
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(PCManagerTest, EstimateDeviationsAndConfidenceByCompetence) {
    struct Case {
        int competence;
        float low, high;
        ConfidenceLevel level;
    };
    for (Case c :
         {Case{0, 0.62f, 1.38f, ConfidenceLevel::P80}, Case{1, 0.65f, 1.35f, ConfidenceLevel::P80},
          Case{2, 0.68f, 1.32f, ConfidenceLevel::P90}, Case{4, 0.74f, 1.26f, ConfidenceLevel::P95},
          Case{7, 0.83f, 1.17f, ConfidenceLevel::P98}, Case{9, 0.89f, 1.11f, ConfidenceLevel::P99},
          Case{10, 0.92f, 1.08f, ConfidenceLevel::P99_8}, Case{12, 0.98f, 1.02f, ConfidenceLevel::P99_9}}) {
        EXPECT_FLOAT_EQ(PCManager::EstimatedPriceMinDeviation(c.competence), c.low) << c.competence;
        EXPECT_FLOAT_EQ(PCManager::EstimatedPriceMaxDeviation(c.competence), c.high) << c.competence;
        EXPECT_EQ(PCManager::EstimatedPriceConfidenceLevel(c.competence), c.level) << c.competence;
    }
}

TEST_F(PCManagerTest, EstimateIsTheBoundedDrawRoundedAndRaisedToItsStep) {
    // Between 765 and 1,703. A cosine of 0 (u2 = 0.25) lands on the middle, 1,234, raised to 1,240;
    // the first pair lands far outside and is drawn again.
    random.PushValues({0.84f, 1e-30f, 0.0f, 0.5f, 0.25f});
    // The first draw passes the check, as 0.84 is below 0.85. The pair with 1e-30 lies almost 12
    // standard deviations out, so it is rejected and the next pair is used.
    EXPECT_EQ(manager.EstimatePriceForItem(ItemOf(1'234, Rarity::COMMON), 0, false), 1'240);
    EXPECT_EQ(random.Remaining(), 0u);

    random.PushValue(0.86f);
    // A failed check gives 0, which means that no estimate was made.
    EXPECT_EQ(manager.EstimatePriceForItem(ItemOf(1'234, Rarity::COMMON), 0, false), 0);

    // A fixed competence replaces the player's: 0.85 + 0.4 is always, and still takes its draw.
    games.game.Pc().SetCompetence(0);
    random.PushValues({1.0f, 0.5f, 0.25f});
    EXPECT_EQ(manager.EstimatePriceForItem(ItemOf(1'234, Rarity::COMMON), 8, false), 1'240);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(PCManagerTest, ExpertEstimatesWithoutACheck) {
    // Just inside the top of the 9,800 to 10,200 band; no check draw comes first.
    random.PushValues({std::exp(-3.2905f * 3.2905f / 2.0f) + 1e-4f, 0.0f});
    // The small addition to the first number keeps the draw just inside the band, at about
    // 10,199.6, which is raised to 10,200. The band of 2 percent is the one a player has at a
    // competence of 12.
    EXPECT_EQ(PCManager::EstimatePriceForItemByExpert(ItemOf(10'000, Rarity::MYTHIC)), 10'200);
    EXPECT_EQ(random.Remaining(), 0u);
}

// The index is the number of points already held. From 9 on there is no next point, and -1 says
// so; negative points are an error and throw.
TEST_F(PCManagerTest, PriceOfTheNextPoint) {
    const int prices[] = {1'000,   3'000,     8'000,     20'000, 50'000, 150'000,
                          500'000, 1'500'000, 5'000'000, -1,     -1};
    for (int points = 0; points <= 10; ++points)
        EXPECT_EQ(PCManager::GetSkillIncrementPrice(points), prices[points]) << points;
    try {
        PCManager::GetSkillIncrementPrice(-1);
        FAIL() << "negative points priced";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Skill increment price from skillValue -1 not handled");
    }
}

// Carrying out the purchase checks the state again and does not rely on the earlier query. Cash
// equal to the price is enough: 1,000 buys the first point and 999 does not. A refused purchase
// leaves both points and cash alone.
TEST_F(PCManagerTest, SkillPurchaseIsCheckedAgainWhenCarriedOut) {
    struct Case {
        int points, cash;
        bool shopOpen;
        SkillPurchaseState state;
    };
    for (Case c : {Case{0, 1'000, false, SkillPurchaseState::AVAILABLE},
                   Case{0, 999, false, SkillPurchaseState::NOT_ENOUGH_CASH},
                   Case{0, 1'000'000, true, SkillPurchaseState::SHOP_OPEN},
                   Case{9, 1'000'000'000, false, SkillPurchaseState::MAXIMUM_REACHED},
                   Case{8, 5'000'000, false, SkillPurchaseState::AVAILABLE}}) {
        games.game.Pc().SetCompetence(c.points);
        games.game.InitializeCash(c.cash);
        EXPECT_EQ(manager.GetSkillPurchaseState(PCSkill::COMPETENCE, c.shopOpen), c.state) << c.points;

        const auto purchase = manager.ExecuteSkillIncrement(PCSkill::COMPETENCE, c.shopOpen);
        const bool buys = c.state == SkillPurchaseState::AVAILABLE;
        EXPECT_EQ(purchase.bought, buys) << c.points;
        EXPECT_EQ(games.game.Pc().Competence(), buys ? c.points + 1 : c.points);
        // The price is the one for the points held before the purchase.
        EXPECT_EQ(games.game.Cash(), buys ? c.cash - PCManager::GetSkillIncrementPrice(c.points) : c.cash);
    }
}

// The first point of luck costs 1,000 of the 1,500. It lifts the fame from 7 to 8, where the next
// level begins, so the purchase reports a level-up and one event is recorded.
TEST_F(PCManagerTest, BuyingAPointPaysFirstAndReportsTheLevelUp) {
    games.game.Pc().SetCharisma(3);
    games.game.Pc().SetInsight(4);  // fame 7
    games.game.InitializeCash(1'500);
    const auto purchase = manager.ExecuteSkillIncrement(PCSkill::LUCK, false);
    EXPECT_TRUE(purchase.bought);
    EXPECT_TRUE(purchase.levelUp);
    EXPECT_EQ(games.game.Cash(), 500);
    EXPECT_EQ(games.game.Pc().Luck(), 1);
    EXPECT_EQ(analytics.Events().size(), 1u);
}
