/*
 * These tests drive the game rules through one fixture, which starts a fresh game on a temporary
 * data folder before each test. A test shapes the shared game state directly (cash, day, staff,
 * premises), calls the manager or the shop manager built on it, then reads the result back from
 * the game, the save, the analytics events or the recorded end-game calls. Days can only be
 * counted upwards here, so a test must set things up in day order or start a new game.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ShopFixtures.h"
#include "TempFolder.h"
#include "data/AnalyticsService.h"
#include "data/DirectEvent.h"
#include "data/Encounter.h"
#include "data/Log.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "storage/DataFolders.h"
#include "storage/SaveService.h"

using namespace korv;
using data::LoseCondition;
using data::WinCondition;
using rules::GameManager;

namespace {

data::Employee Staff(data::EmployeeType type, int level) {
    data::Employee employee;
    employee.SetEmployeeType(type);
    employee.SetLevel(level);
    employee.SetCost(100);
    return employee;
}

// Only the fame points vary between tests, so a changed level can be put down to them alone. The
// price of 1000 is what a move to these premises costs.
data::BaseShop Premises(int famePoints) {
    data::BaseShop shop;
    shop.SetId(3);
    shop.SetFamePoints(famePoints);
    shop.SetInventorySize(20);
    shop.SetWorkingLocations(6);
    shop.SetPrice(1000);
    shop.SetWeeklyPrice(700);
    return shop;
}

// Members are built in declaration order and destroyed in reverse, so the recorders and the clock
// must stay above the manager that holds their addresses, and the manager above the shop manager
// that refers to it.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is redirected before the game starts, so that saves made by a test land in
        // the temporary folder.
        storage::DataFolders::UseCandidates({folder.Path()});
        manager.StartNewGame();
        manager.Game().Shop().SetBaseShop(Premises(0));
    }
    // Runs while the temporary folder still exists, and keeps its path from leaking into the next
    // test.
    void TearDown() override { storage::DataFolders::Reset(); }

    data::Game& Game() { return manager.Game(); }

    test::TempFolder folder;
    rules::test::RecordingEndGame endGame;
    rules::test::ManualClock clock;
    data::RecordingAnalyticsSink analytics;
    data::ScopedAnalyticsSink scopedAnalytics{analytics};
    // One recorder fills three roles, so calls made through different roles end up in a single
    // list and their relative order can be checked.
    GameManager manager{{&endGame, &endGame, &endGame, &clock, nullptr}};
    rules::ShopManager shop{manager};
};

}  // namespace

// The rows pin the precedence of wins: cash first, then days, then level. They also fix the edges:
// day 1,095 wins but 1,094 does not, and 51 fame points win but 50 do not. Endless mode suppresses
// wins, and an available charge suppresses the cash loss. In the last row both queries answer at
// once, so neither hides the other and the caller's order decides.
TEST_F(GameManagerTest, WinIsTestedBeforeLoss) {
    const struct {
        int cash, day, famePoints;
        bool endless;
        int charges;
        std::optional<WinCondition> win;
        std::optional<LoseCondition> loss;
    } cases[] = {
        {500'000'000, 3, 0, false, 0, WinCondition::CASH, {}},
        {500'000'000, 1'200, 51, false, 0, WinCondition::CASH, {}},
        {1'000, 1'095, 51, false, 0, WinCondition::DAYS, {}},
        {1'000, 1'094, 51, false, 0, WinCondition::LEVEL, {}},
        {1'000, 1'094, 50, false, 0, {}, {}},
        {500'000'000, 1'200, 51, true, 0, {}, {}},
        {0, 10, 0, false, 1, {}, {}},
        {0, 10, 0, false, 0, {}, LoseCondition::CASH},
        {1, 10, 0, false, 0, {}, {}},
        {-5, 1'095, 0, false, 0, WinCondition::DAYS, LoseCondition::CASH},
    };
    for (const auto& c : cases) {
        // A new game per row puts the day back to 0. Without it the row for day 1,094 would still
        // stand at 1,095 from the row before and win by days.
        manager.StartNewGame();
        Game().Shop().SetBaseShop(Premises(c.famePoints));
        // A balance of zero is reached by spending the last unit, not by initializing with 0.
        Game().InitializeCash(c.cash == 0 ? 1 : c.cash);
        if (c.cash == 0)
            Game().Pay(1);
        while (Game().Day() < c.day)
            Game().IncrementDay();
        Game().SetInfiniteMode(c.endless);
        Game().SetPreFailCashTimesAvailable(c.charges);
        EXPECT_EQ(manager.WinConditionTriggered(), c.win) << c.cash << " day " << c.day;
        EXPECT_EQ(manager.LoseConditionTriggered(), c.loss) << c.cash << " day " << c.day;
    }
}

TEST_F(GameManagerTest, WinSequencePostsSavesAndOpensTheWinScreen) {
    while (Game().Day() < 20)
        Game().IncrementDay();
    manager.GoToWinGame(WinCondition::CASH, false);
    EXPECT_EQ(endGame.calls, (std::vector<std::string>{"end-game achievements CASH", "weekly achievements",
                                                       "weekly leaderboards day 20",
                                                       "win leaderboards day 20", "win screen"}));
    EXPECT_EQ(manager.EndGameDescription(), "won by CASH");
    EXPECT_EQ(manager.VictoryType(), WinCondition::CASH);
    // Stops the test here if nothing was saved, because the next line dereferences the loaded
    // game.
    ASSERT_TRUE(storage::SaveService::SavegameExists());
    EXPECT_TRUE(storage::SaveService::LoadGame()->InfiniteMode());
    EXPECT_EQ(analytics.Events().back().name, "WIN_GAME");

    // Emptied so that the positions checked below belong to the second win alone.
    endGame.calls.clear();
    manager.GoToWinGame(WinCondition::LEVEL, true);
    EXPECT_EQ(endGame.calls.front(), "end-game achievements LEVEL");
    EXPECT_EQ(endGame.calls.at(1), "weekly leaderboards day 20");  // weekly achievements already posted
    EXPECT_THROW(manager.GoToWinGame(static_cast<WinCondition>(7), false), std::invalid_argument);
}

TEST_F(GameManagerTest, LoseSequenceDeletesTheSaveLast) {
    // A save has to exist first, otherwise its absence afterwards would prove nothing.
    ASSERT_TRUE(manager.SaveGame(false));
    manager.GoToLoseGame(LoseCondition::CASH, false);
    EXPECT_EQ(endGame.calls,
              (std::vector<std::string>{"weekly achievements", "weekly leaderboards day 0", "lose screen"}));
    EXPECT_FALSE(storage::SaveService::SavegameExists());
    EXPECT_EQ(analytics.Events().back().name, "LOSE_GAME");
    EXPECT_EQ(manager.EndGameDescription(), "lost by CASH");
}

TEST_F(GameManagerTest, WeeklyCostsArePaidOncePerWeek) {
    Game().InitializeCash(10'000);
    while (Game().Day() < 7)
        Game().IncrementDay();
    shop.Hire(Staff(data::EmployeeType::CLERK, 1), true);
    // Read before paying, and required to be positive, since a cost of zero would let every cash
    // check below pass without any payment.
    const int weekly = Game().Shop().WeeklyCosts(0);
    ASSERT_GT(weekly, 0);
    EXPECT_TRUE(manager.PayWeeklyCosts());
    // A game won on the week's last day and continued enters this end of day again.
    manager.GoToWinGame(WinCondition::CASH, true);
    // Reloading shows that the mark for the paid week survives in the save. Day 7 is still
    // current, so the second attempt returns false and takes nothing; day 14 then brings the total
    // to two payments.
    manager.LoadGame(*storage::SaveService::LoadGame());
    EXPECT_FALSE(manager.PayWeeklyCosts());
    EXPECT_EQ(Game().Cash(), 10'000 - weekly);
    while (Game().Day() < 14)
        Game().IncrementDay();
    EXPECT_TRUE(manager.PayWeeklyCosts());
    EXPECT_EQ(Game().Cash(), 10'000 - 2 * weekly);
}

TEST_F(GameManagerTest, PlayTimeCountsOnlyTheRunningGame) {
    clock.now = 100.0f;  // time in the menus
    manager.StartNewGame();
    clock.now = 130.0f;
    manager.SaveGame(false);
    EXPECT_FLOAT_EQ(Game().TimePlayed(), 30.0f);
    // A copy is needed because the accessor returns a reference to the live game. It carries the
    // 30 seconds already saved; loading at 500 and saving at 510 adds 10, giving 40, and the gap
    // from 130 to 500 is not counted.
    data::Game loaded = Game();
    clock.now = 500.0f;
    manager.LoadGame(loaded);
    clock.now = 510.0f;
    manager.SaveGame(false);
    EXPECT_FLOAT_EQ(Game().TimePlayed(), 40.0f);
}

TEST_F(GameManagerTest, AllowancesFollowHiringAndFiring) {
    const data::Employee expert = Staff(data::EmployeeType::EXPERT, 2);
    shop.Hire(expert, true);
    shop.Hire(Staff(data::EmployeeType::BRAINWASHER, 3), true);
    EXPECT_EQ(Game().CallExpertAvailable(), 2);
    manager.ConsumeBrainwash();
    // Hiring recomputes the allowance from the whole staff instead of adding to what is left: from
    // 0 it becomes 2 + 1 = 3, the sum of both experts' levels. Firing the level 2 expert leaves 1.
    Game().SetCallExpertAvailable(0);
    shop.Hire(Staff(data::EmployeeType::EXPERT, 1), false);
    EXPECT_EQ(Game().CallExpertAvailable(), 3);
    EXPECT_EQ(Game().BrainwashAvailable(), 3);  // the used one comes back
    shop.Fire(expert);
    EXPECT_EQ(Game().CallExpertAvailable(), 1);

    Game().SetBrainwashAvailable(0);
    data::LogCapture log;
    manager.ConsumeBrainwash();
    EXPECT_TRUE(log.Contains(data::LogLevel::Info, "Carica brainwasher non disponibile!"));
    EXPECT_EQ(Game().BrainwashAvailable(), 0);
}

TEST_F(GameManagerTest, ReputationAndEventModifiers) {
    // Reputation is held between 1 and 100: 5 - 10 gives 1, and 95 + 10 gives 100.
    for (const auto& [start, change, expected] : {std::tuple{5, -10, 1}, {95, 10, 100}, {50, 3, 53}}) {
        Game().SetReputation(start);
        manager.ChangeReputation(change);
        EXPECT_EQ(Game().Reputation(), expected);
    }
    for (const auto& [effect, value] : {std::pair{data::EventEffect::QUEUE_MOD, 20},
                                        {data::EventEffect::QUEUE_MOD, 15},
                                        {data::EventEffect::FALSE_MOD, 40}}) {
        data::DirectEvent event;
        event.SetEffect(effect);
        event.SetValueMax(value);
        Game().DirectEventList().push_back(event);
    }
    // Values of active events with the same effect add up, 20 + 15 = 35, while the 40 of the other
    // effect is left out. An effect without events yields 0, and the percentage form divides by
    // 100.
    EXPECT_EQ(manager.GetDirectEventModifier(data::EventEffect::QUEUE_MOD), 35);
    EXPECT_EQ(manager.GetDirectEventModifier(data::EventEffect::ITEM_PRICE_MOD), 0);
    EXPECT_FLOAT_EQ(manager.GetDirectEventQueueModifierPercentage(), 0.35f);
}

TEST_F(GameManagerTest, StartOfDayBookkeeping) {
    Game().EmployeeAdList().push_back(Staff(data::EmployeeType::CLERK, 1));
    data::EmployeeTask task;
    task.SetLife(2);
    Game().Shop().EmployeeTasks().push_back(task);
    manager.StartNewDay();
    EXPECT_EQ(Game().Day(), 1);
    EXPECT_TRUE(Game().EmployeeAdList().empty());
    EXPECT_EQ(Game().Shop().EmployeeTasks().at(0).Life(), 1);
}

// A level is reported only when it goes up: 8 to 10 stays within one level and 11 to 0 drops, so
// both return false and send no event. The level column is not read in such rows.
TEST_F(GameManagerTest, MovingShopReportsALevelRiseOnly) {
    // Skills are all 0: the shop's fame points alone make the level (BEGINNER from 8, APPRENTICE from 11).
    const struct {
        int fameBefore, fameAfter;
        bool rose;
        int level;
    } cases[] = {
        {0, 8, true, 2}, {0, 7, false, 0}, {8, 10, false, 0}, {8, 11, true, 3}, {11, 0, false, 0},
    };
    for (const auto& c : cases) {
        Game().Shop().SetBaseShop(Premises(c.fameBefore));
        Game().InitializeCash(5'000);
        // Moves the day on for each row, so the event must carry the current day; the fourth row
        // expects day 4 and level 3.
        Game().IncrementDay();
        // The recorder keeps events across rows, so each row compares against the count taken just
        // before its move.
        const std::size_t events = analytics.Events().size();
        data::BaseShop next = Premises(c.fameAfter);
        // Ids from 40 up differ from the id 3 of the old premises, which makes the check below
        // prove that the shop was replaced.
        next.SetId(40 + c.fameAfter);
        EXPECT_EQ(shop.UpdateShop(next), c.rose) << c.fameBefore << " to " << c.fameAfter;
        EXPECT_EQ(Game().Shop().BaseShop()->Id(), 40 + c.fameAfter);
        EXPECT_EQ(Game().Cash(), 5'000 - next.Price());
        if (!c.rose) {
            EXPECT_EQ(analytics.Events().size(), events);
            continue;
        }
        ASSERT_EQ(analytics.Events().size(), events + 1);
        const data::AnalyticsEvent& levelUp = analytics.Events().back();
        EXPECT_EQ(levelUp.name, "level_up");
        using Parameter = std::pair<std::string, data::AnalyticsEvent::Value>;
        EXPECT_EQ(levelUp.parameters, (std::vector<Parameter>{{"day", std::int64_t{Game().Day()}},
                                                              {"level", std::int64_t{c.level}}}));
    }
}

TEST_F(GameManagerTest, StoryMarkers) {
    data::Encounter encounter;
    encounter.SetId(12);
    for (const auto& [id, start] : {std::pair{5, false}, {7, true}, {9, false}}) {
        data::Dialogue dialogue;
        dialogue.SetId(id);
        dialogue.SetIsStart(start);
        encounter.DialogueMap().Add(id, dialogue);
    }
    while (Game().Day() < 4)
        Game().IncrementDay();
    manager.SetEncounterValues(encounter);
    EXPECT_EQ(Game().ActiveEncounterId(), 12);
    EXPECT_EQ(Game().ActiveDialogueId(), 7);  // the starting dialogue, not the first one
    EXPECT_TRUE(Game().HasCompletedEncounter(12));
    EXPECT_EQ(Game().LastEncounterDay(), 4);

    manager.SetActiveDialogue(9);
    EXPECT_EQ(Game().ActiveDialogueId(), 9);
    manager.ResetEncounterValues();
    EXPECT_EQ(Game().ActiveEncounterId(), -1);
    EXPECT_EQ(Game().ActiveDialogueId(), -1);
    EXPECT_TRUE(Game().HasCompletedEncounter(12));  // the markers only; it stays done

    manager.SetEncounterValues(encounter);  // played again: listed twice
    manager.ResetEncounter(12);
    // Each reset removes a single entry, so one of the two 12s remains. The second reset removes
    // it, and an id that is not listed, such as 99, changes nothing.
    EXPECT_EQ(Game().CompletedEncounterIdList(), std::vector{12});
    manager.ResetEncounter(12);
    manager.ResetEncounter(99);
    EXPECT_TRUE(Game().CompletedEncounterIdList().empty());
}
