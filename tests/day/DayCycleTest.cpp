/*
 * Plays whole games through DayCycleDriver and checks how the day's phases, the save file and the
 * weekly payment fit together. A test starts in the first start of day and moves on with OpenShop,
 * ServeCustomers and ContinueEndDay, in that order, or with PlayDay for all three. The game in
 * memory is compared with the one read back from the save, since several rules concern what is
 * written before or after a change. Other tests reload midway or drive the cash to a win or a
 * loss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Utils.h"
#include "day/CurrentDate.h"
#include "day/DayCycleDriver.h"
#include "day/DayRules.h"
#include "engine/Text.h"
#include "storage/GameJson.h"
#include "storage/SaveService.h"

namespace korv::day::test {
namespace {

// Adds up the six ad lists, because the mix differs from morning to morning and only the total is
// fixed.
std::size_t JournalAds(const data::Game& game) {
    return game.EmployeeAdList().size() + game.ShopAdList().size() + game.EventAdList().size() +
           game.RewardAdList().size() + game.AuctionAdList().size() + game.DummyAdList().size();
}

// Reads the save file anew on each call, so the result is what was last written and not the
// running game. It throws when there is no save, as GoogleTest's fatal assertions can't be used in
// a function that returns a value.
data::Game SavedGame() {
    auto saved = storage::SaveService::LoadGame();
    if (!saved)
        throw std::runtime_error("no save");
    return *saved;
}

// GoogleTest builds a new fixture for each test, so every test has its own driver, data folder and
// new game.
class DayCycleTest : public ::testing::Test {
protected:
    void SetUp() override { driver.StartNewGame(); }
    DayCycleDriver driver;
};

// Four months of days through the real scenes and the real customer queue: each phase saves at its
// fixed point, every morning fills the journal's ten slots, and the week's costs are paid on every
// seventh day.
TEST_F(DayCycleTest, PlaysOneHundredTwentyDaysWithSavesAtTheFixedPoints) {
    for (int day = 1; day <= 120; ++day) {
        // Fatal, because with the wrong day or phase all later checks of this round would be
        // meaningless.
        ASSERT_EQ(driver.Game().Day(), day);
        ASSERT_EQ(driver.Game().GamePhase(), data::GamePhase::StartDay);
        // The morning's save is written once the journal is filled, so a reload finds the same
        // ads.
        auto atStart = SavedGame();
        EXPECT_EQ(atStart.Day(), day);
        EXPECT_EQ(atStart.GamePhase(), data::GamePhase::StartDay);
        EXPECT_EQ(JournalAds(atStart), DayRules::JOURNAL_SLOTS);

        driver.OpenShop();
        // Opening the shop saves again, now with the customer queue in it. It must match the live
        // queue in size, or a reload would lose or repeat customers.
        auto queueSaved = SavedGame();
        EXPECT_EQ(queueSaved.GamePhase(), data::GamePhase::MainGame);
        EXPECT_FALSE(queueSaved.NpcAssetInfoList().empty());
        EXPECT_EQ(queueSaved.NpcAssetInfoList().size(), NPCQueue::Instance()->TotalCustomerQueue().size());

        driver.ServeCustomers();
        // Taken from the save and not from the running game: the save at the end of day is written
        // before rent and wages, so on days 7, 14 and so on the running game must hold less than
        // this.
        const int cashAtEndDay = SavedGame().Cash();
        EXPECT_EQ(SavedGame().GamePhase(), data::GamePhase::EndDay);
        if (data::Utils::IsLastDayOfWeek(day)) {
            EXPECT_EQ(driver.Game().WeeklyCostsPaidDay(), day);
            EXPECT_LT(driver.Game().Cash(), cashAtEndDay) << "rent and wages come after the save";
        }
        driver.ContinueEndDay();
        // Continuing can also end in the win or lose scene. Stopping here names the day and the
        // scene, where the next round would only report a wrong phase.
        if (driver.GetEngine().ActiveSceneName() != "CB_MainGame")
            FAIL() << "the game ended on day " << day << " in " << driver.GetEngine().ActiveSceneName();
    }
    std::vector<std::string> dayEvents, errors;
    for (const auto& name : driver.analytics.names)
        if (name.starts_with("DAY_"))
            dayEvents.push_back(name);
    // These days are 1 plus 0, 2, 4, 8 and 16 full weeks. The mornings in between send no such
    // event, nor does day 121, which the last round opens.
    EXPECT_EQ(dayEvents, (std::vector<std::string>{"DAY_1", "DAY_15", "DAY_29", "DAY_57", "DAY_113"}));
    EXPECT_EQ(std::count(driver.analytics.names.begin(), driver.analytics.names.end(), "ERROR"), 0);
    auto& stats = driver.Game().GameStats();
    EXPECT_GT(stats.GetStats(data::GameStatType::DEALS).GameTotal(), 120);
    EXPECT_GT(stats.GetStats(data::GameStatType::DIRECT_EVENTS).GameTotal(), 0) << "the morning's events ran";
    EXPECT_GT(stats.GetStats(data::GameStatType::JOURNAL_EVENTS).GameTotal(), 0);
    EXPECT_TRUE(std::any_of(driver.analytics.names.begin(), driver.analytics.names.end(),
                            [](const std::string& name) { return name.starts_with("ENCOUNTERS_AVAIL"); }))
        << "the queue asked the story for its encounters";
    // Integer division: 120 days hold 17 full weeks, and each posts once.
    EXPECT_EQ(driver.services.weeklyLeaderboards, 120 / 7);
}

/// Counts the mornings that draw the day's random events, and draws none.
struct CountingEvents final : DayEvents {
    std::vector<int> days;
    std::optional<data::StartDayWindowData> Initialize(data::Game& game) override {
        days.push_back(game.Day());
        return std::nullopt;
    }
};

// Gives the day stored in the backup save. A missing backup gives 0, which matches no expected
// day, so the comparison fails with a readable value.
int BackupDay() {
    auto scrambled = storage::SaveService::ReadTextFile(storage::SaveService::BACKUP_SAVEGAME_FILENAME);
    return scrambled ? storage::GameJson::FromJson(storage::SaveService::EncryptDecrypt(*scrambled)).Day()
                     : 0;
}

// The calendar of the mornings: random events from day 15 on, the backup refreshed on the first day
// of each week only, the weekly figures reset on the first day of the next week.
TEST_F(DayCycleTest, TheMorningsWorkFollowsTheCalendar) {
    // Starts from the hooks in use and changes only the events, since Use is given a whole set; a
    // fresh one would lack the driver's windows, services and music.
    DayHooks hooks = DayHooks::Current();
    CountingEvents events;
    hooks.events = &events;
    DayHooks::Use(hooks);
    const auto weeklyCustomers = [this] {
        return driver.Game().GameStats().GetStats(data::GameStatType::CUSTOMERS).WeeklyTotal();
    };
    for (int day = 1; day <= 16; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        ASSERT_EQ(driver.Game().Day(), day);
        // The day of the latest week start: on day 10, (10 - 1) % 7 is 2, so the backup must still
        // be from day 8. It stays at 1 for days 1 to 7.
        EXPECT_EQ(BackupDay(), day - (day - 1) % 7);
        // Checked in the morning, before the shop opens, so the figure covers only the earlier
        // days of the week. That makes it zero on the first day and above zero afterwards.
        if (data::Utils::IsFirstDayOfWeek(day))
            EXPECT_EQ(weeklyCustomers(), 0);
        else
            EXPECT_GT(weeklyCustomers(), 0) << "the week's customers so far";
        driver.PlayDay();
    }
    EXPECT_EQ(events.days, (std::vector<int>{15, 16, 17}));  // the last day played opens day 17
}

TEST_F(DayCycleTest, AReloadInTheStartOfDayShowsTheSameMessagesWithoutANewDay) {
    driver.PlayDay();
    // A rescue on the next morning queues a message.
    driver.OpenShop();
    driver.ServeCustomers();
    // Paying 500 more than there is leaves -500, which the next morning's rescue turns into 9'500.
    // It adds 10'000 to the debt and doesn't set a fixed balance.
    driver.Game().Pay(driver.Game().Cash() + 500);
    driver.ContinueEndDay();
    ASSERT_EQ(driver.Game().WindowList().size(), 1u);
    EXPECT_EQ(driver.Game().Cash(), 9'500);
    const int day = driver.Game().Day();
    // Counted after the new morning has begun, so one more title later on can only come from the
    // reloaded game.
    const auto titlesBefore = driver.windows.titles.size();
    // A copy, because the reload replaces the game that holds the list.
    const auto fillersBefore = driver.Game().DummyAdList();

    driver.ReloadFromSave();
    EXPECT_TRUE(driver.InState("StartDay"));
    EXPECT_TRUE(MainGameDirector::Instance()->IsLoad());
    EXPECT_EQ(driver.Game().Day(), day);
    EXPECT_EQ(driver.Game().DummyAdList().size(), fillersBefore.size()) << "no new ads drawn";
    // Equal sizes alone would also fit a fresh draw of as many ads; the ids in the same order show
    // that the saved ones came back.
    for (std::size_t i = 0; i < fillersBefore.size(); ++i)
        EXPECT_EQ(driver.Game().DummyAdList()[i].Id(), fillersBefore[i].Id());
    driver.OpenShop();
    EXPECT_EQ(driver.windows.titles.size(), titlesBefore + 1) << "the saved message is shown again";
}

TEST_F(DayCycleTest, AReloadInTheShopDayGoesOnWithTheSavedQueue) {
    // The first day whose queue holds two customers or more.
    driver.OpenShop();
    // One customer is served before the reload and at least one must be left after it, otherwise
    // the day would already be over. The limit of 30 days keeps the search finite, and the
    // assertion below fails if no such day was found.
    while (NPCQueue::Instance()->TotalCustomerQueue().size() < 2 && driver.Game().Day() < 30) {
        driver.ServeCustomers();
        driver.ContinueEndDay();
        driver.OpenShop();
    }
    const int day = driver.Game().Day();
    const auto customers = NPCQueue::Instance()->TotalCustomerQueue().size();
    ASSERT_GE(customers, 2u);
    driver.ServeOneCustomer();
    driver.ReloadFromSave();
    EXPECT_TRUE(driver.InState("MainGame"));
    // The customer already served must not come back, so the reloaded queue is one shorter than
    // the day's first one.
    EXPECT_EQ(NPCQueue::Instance()->TotalCustomerQueue().size(), customers - 1);
    driver.ServeCustomers();
    driver.ContinueEndDay();
    EXPECT_EQ(driver.Game().Day(), day + 1);
}

TEST_F(DayCycleTest, AReloadAtTheWeeksEndPaysTheWeekOnce) {
    for (int day = 1; day < 7; ++day)
        driver.PlayDay();
    driver.OpenShop();
    driver.ServeCustomers();
    const int cashAfterPaying = driver.Game().Cash();
    // The save still holds the cash from before the weekly costs. A reload that skipped them would
    // show more than cashAfterPaying, and one that took them twice would show less.
    ASSERT_LT(cashAfterPaying, SavedGame().Cash());

    driver.ReloadFromSave();
    EXPECT_TRUE(driver.InState("EndDay"));
    EXPECT_EQ(driver.Game().Cash(), cashAfterPaying);
    // The expense text has to be complete after a reload too, with no error marker in place of a
    // text.
    EXPECT_EQ(EndDayManager::Instance()->WeeklyExpenseText().find("[ERROR KEY"), std::string::npos);
    driver.ContinueEndDay();
    EXPECT_EQ(driver.Game().Day(), 8);
}

TEST_F(DayCycleTest, AGameAtCashZeroWithoutRescueIsLostAndItsSaveDeleted) {
    driver.OpenShop();
    driver.ServeCustomers();
    driver.Game().Pay(driver.Game().Cash());
    // With no rescue left, a balance of exactly 0 already loses the game. The payment above brings
    // it to 0 and not below, which tests that edge.
    driver.Game().SetPreFailCashTimesAvailable(0);
    driver.ContinueEndDay();
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "DB_EndGameLose");
    EXPECT_FALSE(storage::SaveService::SavegameExists());
    EXPECT_EQ(driver.music.scenes.back(), SceneNames::DB_EndGameLose);
}

/// Counts the weekly achievements that the end of a game posts.
struct CountingPostings final : rules::EndGamePostings {
    int weeklyAchievements = 0;
    void UpdateEndGameAchievements(data::WinCondition) override {}
    void UpdateWeeklyAchievements(bool) override { ++weeklyAchievements; }
    void UpdateWeeklyLeaderboards(int, bool, int, int, const std::string&) override {}
    void UpdateWinGameLeaderboards(int, float, bool, const std::string&) override {}
};

TEST_F(DayCycleTest, AWonGameGoesOnInEndlessModeWithoutPayingTheWeekTwice) {
    CountingPostings postings;
    // The end of a game posts through this hook and an ordinary week's end through the day's
    // services. Both are counted, because the week could be posted by either.
    driver.Games().Hooks().postings = &postings;
    for (int day = 1; day < 7; ++day)
        driver.PlayDay();
    driver.OpenShop();
    driver.ServeCustomers();
    // Earned after the costs of day 7 were paid, so the win is found when the player continues and
    // falls on a week's last day.
    driver.Game().Earn(rules::GameManager::CASH_TO_WIN);
    driver.ContinueEndDay();
    ASSERT_EQ(driver.GetEngine().ActiveSceneName(), "DA_EndGameWin");
    EXPECT_EQ(driver.services.weeklyAchievements + postings.weeklyAchievements, 1)
        << "a win on a week's last day posts the week once";
    // The driver outlives this test's local object, so the hook is cleared before that object goes
    // away.
    driver.Games().Hooks().postings = nullptr;
    // The win writes a save that is still at the end of day 7 but in endless mode. Continuing from
    // it repeats that phase, which is where a second payment could slip in.
    auto won = SavedGame();
    EXPECT_TRUE(won.InfiniteMode());
    EXPECT_EQ(won.GamePhase(), data::GamePhase::EndDay);

    // The win screen's continue.
    LevelManager::Instance()->LoadGame(won);
    driver.StepUntil([this] { return driver.InState("EndDay"); }, "the end of day again");
    EXPECT_EQ(driver.Game().Cash(), won.Cash()) << "the week was paid before the win";
    // The cash is still enough to win, so this step shows that endless mode leads to day 8 and not
    // to the win scene again.
    driver.ContinueEndDay();
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "CB_MainGame");
    EXPECT_EQ(driver.Game().Day(), 8);
}

TEST_F(DayCycleTest, ContinuePressedTwiceStartsOneDay) {
    driver.OpenShop();
    driver.ServeCustomers();
    EndDayManager::Instance()->ContinueButton();
    // No frame runs between the two presses, so the second arrives before the scene has had a
    // chance to change.
    EndDayManager::Instance()->ContinueButton();
    driver.StepUntil([this] { return driver.InState("StartDay"); }, "the next day");
    // One more second of play gives a delayed second change of day time to show; the day would
    // then be 3.
    driver.Backend().StepFor(1.0);
    EXPECT_EQ(driver.Game().Day(), 2);
}

TEST_F(DayCycleTest, TheCalendarShowsTheDayOfTheWeekAndTheWeek) {
    // Looks the label up on every call, so no pointer to it is kept across the days played.
    auto label = [this](const char* name) {
        return driver.GetEngine()
            .Scene()
            .Find(std::string("Calendar/") + name)
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    driver.Backend().Step();  // the widget sees the new day in the next frame
    EXPECT_EQ(label(CurrentDate::DAY_LABEL), "1");
    EXPECT_EQ(label(CurrentDate::WEEK_LABEL), "1");
    // Seven days played lead to day 8. The label shows the day within the week, so it is back at 1
    // while the week moves to 2.
    for (int day = 1; day < 8; ++day)
        driver.PlayDay();
    driver.Backend().Step();
    EXPECT_EQ(label(CurrentDate::DAY_LABEL), "1");
    EXPECT_EQ(label(CurrentDate::WEEK_LABEL), "2");
}

// The upload's progress window is no back-key window, and its result finds it gone safely.
TEST_F(DayCycleTest, TheCloudProgressWindowIgnoresTheBackKeyAndItsResultChecksItIsStillThere) {
    for (int day = 1; day < 7; ++day)
        driver.PlayDay();
    driver.OpenShop();
    driver.ServeCustomers();
    EndDayManager::Instance()->UploadToCloud();
    ASSERT_EQ(driver.services.uploads, 1);
    auto* progress = driver.GetEngine().Scene().Find("ProcessingWindow");
    ASSERT_NE(progress, nullptr);
    // The back key closes windows that carry the closable tag, which the progress window lacks.
    // Two frames give the key time to act, and comparing pointers shows it is the same window and
    // not a new one.
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(2);
    ASSERT_EQ(driver.GetEngine().Scene().Find("ProcessingWindow"), progress);

    // The window is gone before the upload reports its failure. The result handler must therefore
    // check that the window still exists before touching it, and still tell the player.
    driver.GetEngine().Scene().Destroy(*progress);
    driver.Backend().Step();
    EndDayManager::Instance()->GPGOperationSuccesful(false);
    EXPECT_FALSE(driver.windows.titles.empty());
}

}  // namespace
}  // namespace korv::day::test
