/*
 * Exercises Game as the owner of the day, cash, statistics, running events and story markers,
 * mostly by setting up one state, making one call and reading several results. Cash changes go
 * through Earn and Pay, which also feed the statistics, and the rescue builds on that path before
 * it reports to analytics. Log output and analytics events are captured by objects that must be
 * alive before the call under test. The last test pins the order in which fields reach a save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/AnalyticsService.h"
#include "data/Game.h"
#include "data/Log.h"

using namespace korv::data;

namespace {

// Passing 0 does not give an empty till: InitializeCash takes it as a request for the difficulty's
// default, 10000 in a new game. Other amounts, negative ones included, are used as given.
Game WithCash(int cash) {
    Game game;
    game.InitializeCash(cash);
    return game;
}

// A life above zero counts down by one a day, while -1 marks an event that does not age.
DirectEvent Running(int id, int life) {
    DirectEvent event;
    event.SetId(id);
    event.SetLife(life);
    return event;
}

// Both steps throw on a mismatch, at() for a missing index and std::get for a value of another
// type, so a changed event fails the test instead of reading a wrong number.
std::int64_t IntParameter(const AnalyticsEvent& event, std::size_t index) {
    return std::get<std::int64_t>(event.parameters.at(index).second);
}

}  // namespace

TEST(GameTest, ANewGameStartsFromTheRulesDefaults) {
    Game game;
    EXPECT_EQ(game.Day(), 0);
    EXPECT_EQ(game.Cash(), 0);
    EXPECT_EQ(game.Reputation(), 61);
    EXPECT_EQ(game.ReputationLevel(), PCReputation::HONEST);
    EXPECT_EQ(game.PreFailCashTimesAvailable(), 3);
    EXPECT_EQ(game.GamePhase(), GamePhase::NULL_);
    EXPECT_EQ(game.Difficulty(), DifficultyLevel::EASY);
    // The -1 values mean that no day or encounter is set; AddCompletedEncounter puts the same
    // value back.
    EXPECT_EQ(game.NextAuctionBuyDay(), -1);
    EXPECT_EQ(game.ActiveEncounterId(), -1);
    EXPECT_EQ(game.NextEncounterDay(), -1);
    EXPECT_TRUE(game.DirectEventList().empty());
    EXPECT_TRUE(game.NpcAssetInfoList().empty());
    EXPECT_FALSE(game.CurrentAuctionSell().ItemOnAuction().Item().BaseItem().has_value());
    EXPECT_EQ(game.FamePoints(), 0);
    EXPECT_EQ(game.Level(), PCLevel::NOVICE);
}

TEST(GameTest, FamePointsAddTheShopToTheSkills) {
    Game game;
    game.Pc().SetCompetence(4);
    game.Pc().SetLuck(3);
    BaseShop premises;
    premises.SetFamePoints(5);
    game.Shop().SetBaseShop(premises);
    // 4 + 3 from the skills and 5 from the premises make 12, enough to leave NOVICE, the level at
    // 0 points.
    EXPECT_EQ(game.FamePoints(), 12);
    EXPECT_EQ(game.Level(), PCLevel::APPRENTICE);
}

TEST(GameTest, StartingCashIsTwiceTheDifficultysMoneyUnlessGiven) {
    EXPECT_EQ(WithCash(0).Cash(), 10000);
    EXPECT_EQ(WithCash(50000000).Cash(), 50000000);
}

TEST(GameTest, CashIsHeldAtThe32BitLimitsBothWays) {
    enum class Op { Earn, Pay };
    struct Case {
        int start;
        Op op;
        int amount;
        int expected;
        const char* error;  // nullptr: nothing logged
    };
    // Landing exactly on the limit already counts as capped, as INT_MAX - 1 plus 1 shows. Negative
    // amounts turn the direction round: paying -10 can hit the upper limit and earning -5 the
    // lower one. -2000000000 minus 2000000000 is -4000000000, which no 32-bit int holds, so the
    // limit has to be tested without overflowing an int, which is undefined behaviour in C++.
    const Case cases[] = {
        {INT_MAX - 1, Op::Earn, 1, INT_MAX, "Capping cash to int.MaxValue!"},
        {INT_MAX - 5, Op::Earn, 1000, INT_MAX, "Capping cash to int.MaxValue!"},
        {10000, Op::Pay, 20000, -10000, nullptr},
        {-2000000000, Op::Pay, 2000000000, INT_MIN, "Capping cash to int.MinValue!"},
        {INT_MAX - 5, Op::Pay, -10, INT_MAX, "Capping cash to int.MaxValue!"},
        {INT_MIN + 2, Op::Earn, -5, INT_MIN, "Capping cash to int.MinValue!"},
        {100, Op::Earn, 250, 350, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.op == Op::Earn ? " earns " : " pays ") +
                     std::to_string(c.amount));
        Game game = WithCash(c.start);
        // Capturing starts after the opening cash is set, so the log holds messages from Earn or
        // Pay alone.
        LogCapture log;
        if (c.op == Op::Earn)
            game.Earn(c.amount);
        else
            game.Pay(c.amount);
        EXPECT_EQ(game.Cash(), c.expected);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
        // The statistics record the whole amount, whatever the cap held back.
        const GameStatType counter = c.op == Op::Earn ? GameStatType::EARNINGS : GameStatType::EXPENSES;
        // The opening cash is not counted as earnings, and a negative amount stays on its own
        // counter: paying -10 leaves EXPENSES at -10.
        EXPECT_EQ(game.GameStats().GetStats(counter).GameTotal(), c.amount);
    }
}

TEST(GameTest, IncrementDayAgesRunningEventsAndDropsTheEndedOnes) {
    Game game;
    // After one day the lives 1, 3, 0 and -1 turn into an ended event, 2, another ended event and
    // an unchanged -1. A life of 0 is dropped as well, and the survivors keep their order.
    game.SetDirectEventList({Running(1, 1), Running(2, 3), Running(3, 0), Running(4, -1)});
    game.IncrementDay();
    EXPECT_EQ(game.Day(), 1);
    ASSERT_EQ(game.DirectEventList().size(), 2u);
    EXPECT_EQ(game.DirectEventList()[0].Id(), 2);
    EXPECT_EQ(game.DirectEventList()[0].Life(), 2);
    EXPECT_EQ(game.DirectEventList()[1].Life(), -1);
}

TEST(GameTest, RescueUsesAChargeEarnsThenReportsTheCashAfterIt) {
    RecordingAnalyticsSink sink;
    // Declared after the sink, so it is destroyed first and the sink outlives its registration.
    ScopedAnalyticsSink scope(sink);
    Game game = WithCash(-500);
    game.IncrementDay();
    // This touches the sale counters alone: cash stays at -500 and EARNINGS at 0, which is why the
    // checks below see just the rescue's 10000.
    game.GameStats().IncrementItemsSold(100, Rarity::COMMON, false, true);
    game.Shop().InventoryList().resize(2);
    ASSERT_TRUE(game.PreFailHelpIsNeeded());
    game.PreFailHelp();
    EXPECT_EQ(game.PreFailCashTimesAvailable(), 2);
    // -500 + 10000 = 9500. The event carries this same figure, which proves that it is sent after
    // the money has arrived.
    EXPECT_EQ(game.Cash(), 9500);
    EXPECT_EQ(game.GameStats().GetStats(GameStatType::EARNINGS).DailyTotal(), 10000);

    ASSERT_EQ(sink.Events().size(), 1u);
    const AnalyticsEvent& event = sink.Events()[0];
    EXPECT_EQ(event.name, "PREFAIL_HELP");
    std::vector<std::string> names;
    for (const auto& [name, value] : event.parameters)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"day", "cash", "totalInvItems", "totalItemsSold",
                                               "totalItemsBought"}));
    EXPECT_EQ(IntParameter(event, 0), 1);
    EXPECT_EQ(IntParameter(event, 1), 9500);
    EXPECT_EQ(IntParameter(event, 2), 2);
    EXPECT_EQ(IntParameter(event, 3), 1);
    EXPECT_EQ(IntParameter(event, 4), 0);
}

TEST(GameTest, NoRescueOnceTheChargesAreUsed) {
    RecordingAnalyticsSink sink;
    ScopedAnalyticsSink scope(sink);
    // Three rescues of 10000 lift -30001 to -1, so cash is still negative when the charges run
    // out. That separates the two conditions: help is refused for want of a charge, not for want
    // of need.
    Game game = WithCash(-30001);
    for (int i = 0; i < 3; ++i)
        game.PreFailHelp();
    EXPECT_EQ(game.Cash(), -1);
    EXPECT_FALSE(game.PreFailCashAvailable());
    EXPECT_FALSE(game.PreFailHelpIsNeeded());
    EXPECT_FALSE(game.IsCashPositive());
}

TEST(GameTest, StoryMarkersKeepOutcomesOnceAndEncountersEveryTime) {
    Game game;
    // Moves to day 1, so that the last encounter day recorded below can be told apart from day 0.
    game.IncrementDay();
    game.SetNextEncounterDay(5);
    game.AddEncounterOuctome(EncounterOutcome::MAFIA1_OK);
    game.AddEncounterOuctome(EncounterOutcome::POLICE1_OK);
    game.AddEncounterOuctome(EncounterOutcome::MAFIA1_OK);
    EXPECT_EQ(game.EncounterOutcomeList().size(), 2u);
    // MAFIA1_OK is stored but not shown, so the visible list is shorter than the full one.
    EXPECT_EQ(game.GetVisibleEncounterOutcomeList(),
              std::vector<EncounterOutcome>{EncounterOutcome::POLICE1_OK});
    EXPECT_EQ(game.GetVisibleEncounterOutcomeListCount(), 1);
    game.RemoveEncounterOuctome(EncounterOutcome::MAFIA1_OK);
    EXPECT_FALSE(game.HasEncounterOutcome(EncounterOutcome::MAFIA1_OK));

    game.AddCompletedEncounter(4);
    game.AddCompletedEncounter(4);
    // Completing an encounter stamps the current day and clears the planned day 5 back to -1.
    // Repeats are kept, unlike outcomes.
    EXPECT_EQ(game.CompletedEncounterIdList(), (std::vector<int>{4, 4}));
    EXPECT_EQ(game.LastEncounterDay(), 1);
    EXPECT_EQ(game.NextEncounterDay(), -1);
    // Removal takes out one entry, and the second 4 still answers for the encounter.
    game.RemoveCompletedEncounter(4);
    EXPECT_TRUE(game.HasCompletedEncounter(4));
    EXPECT_FALSE(game.HasCompletedEncounter(5));

    game.AddUnlockedAchievement("ACH_FIRST_DEAL");
    EXPECT_TRUE(game.IsAchievementUnlocked("ACH_FIRST_DEAL"));
    EXPECT_FALSE(game.IsAchievementUnlocked("ACH_OTHER"));
}

TEST(GameTest, FieldsAreVisitedInTheSavesOrder) {
    std::vector<std::string> names;
    const Game game;
    game.VisitFields([&](const char* name, const auto&) { names.push_back(name); });
    // The count and a few fixed positions pin the order: a field added, removed or moved ahead of
    // one of these shifts its index and fails here.
    ASSERT_EQ(names.size(), 33u);
    EXPECT_EQ(names.front(), "gamePhase");
    EXPECT_EQ(names[15], "currentAuctionSell");
    EXPECT_EQ(names[21], "lastEncounterDay");
    EXPECT_EQ(names[31], "infiniteMode");
    EXPECT_EQ(names.back(), "weeklyCostsPaidDay");
}
