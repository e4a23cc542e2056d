#include <gtest/gtest.h>

#include "data/Utils.h"
#include "day/CurrentDate.h"
#include "day/DayCycleDriver.h"
#include "engine/Text.h"

namespace korv::day::test {
namespace {

data::Game SavedGame() {
    auto saved = storage::SaveService::LoadGame();
    if (!saved)
        throw std::runtime_error("no save");
    return *saved;
}

class DayCycleTest : public ::testing::Test {
protected:
    void SetUp() override { driver.StartNewGame(); }
    DayCycleDriver driver;
};

// Four months of days through the real scenes: each phase saves at its fixed point and the
// week's costs are paid on every seventh day.
TEST_F(DayCycleTest, PlaysOneHundredTwentyDaysWithSavesAtTheFixedPoints) {
    for (int day = 1; day <= 120; ++day) {
        ASSERT_EQ(driver.Game().Day(), day);
        ASSERT_EQ(driver.Game().GamePhase(), data::GamePhase::StartDay);
        auto atStart = SavedGame();
        EXPECT_EQ(atStart.Day(), day);
        EXPECT_EQ(atStart.GamePhase(), data::GamePhase::StartDay);

        driver.OpenShop();
        auto queueSaved = SavedGame();
        EXPECT_EQ(queueSaved.GamePhase(), data::GamePhase::MainGame);
        EXPECT_EQ(queueSaved.NpcAssetInfoList().size(), StandInQueue::CUSTOMERS_PER_DAY);

        driver.ServeCustomers();
        const int cashAtEndDay = SavedGame().Cash();
        EXPECT_EQ(SavedGame().GamePhase(), data::GamePhase::EndDay);
        if (data::Utils::IsLastDayOfWeek(day)) {
            EXPECT_EQ(driver.Game().WeeklyCostsPaidDay(), day);
            EXPECT_LT(driver.Game().Cash(), cashAtEndDay) << "rent and wages come after the save";
        }
        driver.ContinueEndDay();
        if (driver.GetEngine().ActiveSceneName() != "CB_MainGame")
            FAIL() << "the game ended on day " << day << " in " << driver.GetEngine().ActiveSceneName();
    }
    EXPECT_EQ(driver.queue.queuesMade, 120);
    // The last Continue opened day 121.
    EXPECT_EQ(driver.journal.adsGenerated, 121);
    EXPECT_EQ(driver.services.daysStarted.size(), 121u);
    EXPECT_EQ(driver.services.weeklyLeaderboards, 120 / 7);
}

TEST_F(DayCycleTest, AReloadInTheStartOfDayShowsTheSameMessagesWithoutANewDay) {
    driver.PlayDay();
    // A rescue on the next morning queues a message.
    driver.OpenShop();
    driver.ServeCustomers();
    driver.Game().Pay(driver.Game().Cash() + 500);
    driver.ContinueEndDay();
    ASSERT_EQ(driver.Game().WindowList().size(), 1u);
    EXPECT_EQ(driver.Game().Cash(), 9'500);
    const int day = driver.Game().Day();
    const auto titlesBefore = driver.windows.titles.size();
    const int adsBefore = driver.journal.adsGenerated;

    driver.ReloadFromSave();
    EXPECT_TRUE(driver.InState("StartDay"));
    EXPECT_TRUE(MainGameDirector::Instance()->IsLoad());
    EXPECT_EQ(driver.Game().Day(), day);
    EXPECT_EQ(driver.journal.adsGenerated, adsBefore);
    driver.OpenShop();
    EXPECT_EQ(driver.windows.titles.size(), titlesBefore + 1) << "the saved message is shown again";
}

TEST_F(DayCycleTest, AReloadInTheShopDayGoesOnWithTheSavedQueue) {
    driver.OpenShop();
    driver.queue.ServeNext();
    driver.Backend().Step();
    driver.ReloadFromSave();
    EXPECT_TRUE(driver.InState("MainGame"));
    EXPECT_EQ(driver.queue.queuesMade, 1);
    EXPECT_EQ(driver.queue.loads, 1);
    EXPECT_EQ(driver.Game().NpcAssetInfoList().size(), StandInQueue::CUSTOMERS_PER_DAY - 1);
    driver.ServeCustomers();
    driver.ContinueEndDay();
    EXPECT_EQ(driver.Game().Day(), 2);
}

TEST_F(DayCycleTest, AReloadAtTheWeeksEndPaysTheWeekOnce) {
    for (int day = 1; day < 7; ++day)
        driver.PlayDay();
    driver.OpenShop();
    driver.ServeCustomers();
    const int cashAfterPaying = driver.Game().Cash();
    ASSERT_LT(cashAfterPaying, SavedGame().Cash());

    driver.ReloadFromSave();
    EXPECT_TRUE(driver.InState("EndDay"));
    EXPECT_EQ(driver.Game().Cash(), cashAfterPaying);
    EXPECT_EQ(EndDayManager::Instance()->WeeklyExpenseText().find("[ERROR KEY"), std::string::npos);
    driver.ContinueEndDay();
    EXPECT_EQ(driver.Game().Day(), 8);
}

TEST_F(DayCycleTest, AGameAtCashZeroWithoutRescueIsLostAndItsSaveDeleted) {
    driver.OpenShop();
    driver.ServeCustomers();
    driver.Game().Pay(driver.Game().Cash());
    driver.Game().SetPreFailCashTimesAvailable(0);
    driver.ContinueEndDay();
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "DB_EndGameLose");
    EXPECT_FALSE(storage::SaveService::SavegameExists());
    EXPECT_EQ(driver.music.scenes.back(), SceneNames::DB_EndGameLose);
}

TEST_F(DayCycleTest, AWonGameGoesOnInEndlessModeWithoutPayingTheWeekTwice) {
    for (int day = 1; day < 7; ++day)
        driver.PlayDay();
    driver.OpenShop();
    driver.ServeCustomers();
    driver.Game().Earn(rules::GameManager::CASH_TO_WIN);
    driver.ContinueEndDay();
    ASSERT_EQ(driver.GetEngine().ActiveSceneName(), "DA_EndGameWin");
    auto won = SavedGame();
    EXPECT_TRUE(won.InfiniteMode());
    EXPECT_EQ(won.GamePhase(), data::GamePhase::EndDay);

    // The win screen's continue.
    LevelManager::Instance()->LoadGame(won);
    driver.StepUntil([this] { return driver.InState("EndDay"); }, "the end of day again");
    EXPECT_EQ(driver.Game().Cash(), won.Cash()) << "the week was paid before the win";
    driver.ContinueEndDay();
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "CB_MainGame");
    EXPECT_EQ(driver.Game().Day(), 8);
}

TEST_F(DayCycleTest, ContinuePressedTwiceStartsOneDay) {
    driver.OpenShop();
    driver.ServeCustomers();
    EndDayManager::Instance()->ContinueButton();
    EndDayManager::Instance()->ContinueButton();
    driver.StepUntil([this] { return driver.InState("StartDay"); }, "the next day");
    driver.Backend().StepFor(1.0);
    EXPECT_EQ(driver.Game().Day(), 2);
}

TEST_F(DayCycleTest, TheCalendarShowsTheDayOfTheWeekAndTheWeek) {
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
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(2);
    ASSERT_EQ(driver.GetEngine().Scene().Find("ProcessingWindow"), progress);

    driver.GetEngine().Scene().Destroy(*progress);
    driver.Backend().Step();
    EndDayManager::Instance()->GPGOperationSuccesful(false);
    EXPECT_FALSE(driver.windows.titles.empty());
}

}  // namespace
}  // namespace korv::day::test
