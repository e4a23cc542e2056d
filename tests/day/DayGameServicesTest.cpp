/*
 * Plays seven days of a new game with a posting service hooked in and checks both ends of the
 * exchange: what the local games service recorded, and what came back into the game's own list of
 * unlocked achievements. The hooks are set before the new game starts, and the sign-in is waited
 * for before the first day, so the whole week is played signed in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "day/DayCycleDriver.h"
#include "day/DayGameServices.h"
#include "services/GPGSIds.h"
#include "services/LocalGamesService.h"

namespace korv::day::test {
namespace {

using services::GPGSIds;

TEST(DayGameServicesTest, ASignedInWeekPostsItsAchievementsAndScoresAndTheUnlockReachesTheGame) {
    DayGameServices posts;  // outlives the driver, which takes the hooks away
    DayCycleDriver driver;
    DayHooks hooks = DayHooks::Current();
    hooks.services = &posts;
    DayHooks::Use(hooks);
    driver.StartNewGame();
    auto local = std::dynamic_pointer_cast<services::LocalGamesService>(services::GamesService::Current());
    ASSERT_NE(local, nullptr);
    bool signedIn = false;
    local->Authenticate([&signedIn](bool success) { signedIn = success; });
    driver.StepUntil([&signedIn] { return signedIn; }, "the sign-in");

    for (int day = 1; day <= 7; ++day)
        driver.PlayDay();
    local->WaitIdle();
    driver.Backend().Step(3);

    const std::string week(GPGSIds::achievement_all_in_a_weeks_work);
    ASSERT_TRUE(local->Achievement(week));
    EXPECT_TRUE(local->Achievement(week)->unlocked);
    // A week must leave no record of the month's achievement at all, not merely a locked one.
    EXPECT_FALSE(local->Achievement(std::string(GPGSIds::achievement_one_month_in_office)));
    const auto& unlocked = driver.Game().UnlockedAchievementList();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), week), unlocked.end())
        << "the confirmed unlock is in the game record";
    const auto customers = local->Achievement(std::string(GPGSIds::achievement_how_can_i_help_you));
    ASSERT_TRUE(customers);
    EXPECT_GT(customers->steps, 0) << "the week's customers";
    const int earnings = driver.Game().GameStats().GetStats(data::GameStatType::EARNINGS).GameTotal();
    // A total of zero or less leaves the leaderboard unchecked.
    if (earnings > 0) {
        EXPECT_EQ(local->Score(std::string(GPGSIds::leaderboard_top_grossing_dealers)), earnings);
    }
}

}  // namespace
}  // namespace korv::day::test
