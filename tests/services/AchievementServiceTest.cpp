/*
 * Checks which achievements and scores are posted to the games service and when an unlock enters
 * the saved game. The update calls read the game and post to a recording service, which keeps each
 * post and its callback. Answer then runs the callbacks, which only queue a confirmed unlock, and
 * ApplyConfirmedUnlocks writes the queue into the game's list. Tests therefore go through update,
 * answer and apply in that order, and can look at the state between the steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GlobalConstants.h"
#include "data/PCReputationMethods.h"
#include "data/Platform.h"
#include "engine/Engine.h"
#include "services/AchievementService.h"
#include "services/GameServicesManager.h"
#include "services/GamesService.h"
#include "services/LeaderboardService.h"
#include "services/ServicesFixture.h"
#include "storage/SmallGame.h"

namespace korv::services::test {
namespace {

using data::GameStatType;
using G = GPGSIds;

/// A signed-in (or signed-out) service that records each post and answers only when told to.
class RecordingGamesService final : public GamesService {
public:
    struct Post {
        std::string kind;  // "progress", "increment" or "score"
        std::string id;
        double value;
        // Compares all three members, so comparing two lists of posts checks kind, identifier,
        // value and order at once.
        friend bool operator==(const Post&, const Post&) = default;
    };

    void Activate() override {}
    // Waits in the same list as the posts, so Answer settles a sign-in too.
    void Authenticate(Done done) override { pending.push_back(done); }
    bool IsAuthenticated() const override { return signedIn; }
    std::string UserName() const override { return signedIn ? "Tess" : ""; }
    void SignOut() override { signedIn = false; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void ReportProgress(const std::string& id, double progress, Done done) override {
        Record("progress", id, progress, done);
    }
    void IncrementAchievement(const std::string& id, int steps, Done done) override {
        Record("increment", id, steps, done);
    }
    void ReportScore(const std::string& id, std::int64_t score, Done done) override {
        Record("score", id, static_cast<double>(score), done);
    }
    void ShowSelectSavedGameUI(const std::string&, SavedGameDone) override {}
    void OpenSavedGame(const std::string&, SavedGameDone) override {}
    void ReadSavedGameData(const SavedGameMetadata&, BytesDone) override {}
    void CommitUpdate(const SavedGameMetadata&, double, const std::string&, std::vector<std::uint8_t>,
                      StatusDone) override {}
    void Poll(double) override {}

    /// Runs every waiting answer with that result.
    void Answer(bool success) {
        // The list is emptied before the first callback runs. A callback that posts again adds to
        // the new list, so it neither disturbs this loop nor gets its answer in the same round.
        for (auto& done : std::exchange(pending, {}))
            done(success);
    }
    // Keeps the order of posting and any repeats, so tests can compare the result with an exact
    // list.
    std::vector<std::string> Ids(const std::string& kind) const {
        std::vector<std::string> ids;
        for (const Post& post : posts)
            if (post.kind == kind)
                ids.push_back(post.id);
        return ids;
    }

    bool signedIn = true;
    std::vector<Post> posts;

private:
    // Does not look at signedIn, so a post made while signed out would be recorded and noticed.
    // Each call adds to both lists, and clearing posts leaves the callbacks waiting.
    void Record(const std::string& kind, const std::string& id, double value, const Done& done) {
        posts.push_back({kind, id, value});
        pending.push_back(done);
    }
    std::vector<Done> pending;
};

class AchievementServiceTest : public ServicesTest {
protected:
    AchievementServiceTest() {
        // The recording service must be in place before the frame below, in which the manager
        // starts and takes it.
        GamesService::Use(service);
        engine.Scene().CreateObject("GameServicesManager").AddComponent<GameServicesManager>();
        engine.RunFrame(1.0 / 60);  // the manager starts: it takes the service and asks for nothing
        game = korv::test::SmallGame();
        // A copy, so later changes to the game leave it as the list to compare with.
        before = game.UnlockedAchievementList();
    }
    ~AchievementServiceTest() override {
        // The scene goes first, so the manager is removed while the service it took is still
        // installed.
        engine.Scene().Clear();
        GamesService::Use(nullptr);
    }
    void SetDay(int day) { korv::test::SetSavedField(game, "day", day); }
    void SetWeekly(GameStatType type, int total) { game.GameStats().GetStats(type).SetWeeklyTotal(total); }
    bool Has(const std::vector<std::string>& ids, std::string_view id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    std::shared_ptr<RecordingGamesService> service = std::make_shared<RecordingGamesService>();
    engine::Engine engine;
    data::Game game;
    std::vector<std::string> before;  // what the saved game had unlocked
};

TEST_F(AchievementServiceTest, SignedOutOrEndlessNothingIsPostedAndTheRecordStays) {
    struct Case {
        bool signedIn, endless;
    };
    // Each case has one reason to stay silent: the first is signed out in a normal game, the
    // second signed in but endless.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        service->signedIn = c.signedIn;
        // The end-of-game call has no parameter for endless play, so it can learn of it only from
        // the game itself.
        game.SetInfiniteMode(c.endless);
        // Day 364 and 40 customers would give a normal, signed-in game something to post, so the
        // empty list is not just a lack of achievements.
        SetDay(364);
        SetWeekly(GameStatType::CUSTOMERS, 40);
        AchievementService::UpdateDailyAchievements(game, c.endless);
        AchievementService::UpdateWeeklyAchievements(game, c.endless);
        AchievementService::UpdateEndGameAchievements(game, data::WinCondition::DAYS);
        LeaderboardService::UpdateWeeklyLeaderboards(7, c.endless, 5000, 900, "Tess");
        LeaderboardService::UpdateWinGameLeaderboards(100, 3600.5f, c.endless, "Tess");
        // If an unlock had been posted after all, this answer and the apply step would carry it
        // into the record, where the last check would find it.
        service->Answer(true);
        AchievementService::ApplyConfirmedUnlocks(game);
        EXPECT_TRUE(service->posts.empty()) << c.signedIn << c.endless;
        EXPECT_EQ(game.UnlockedAchievementList(), before);
    }
}

TEST_F(AchievementServiceTest, OnlyReputationLevelOneUnlocksTheCriminalAchievement) {
    struct Case {
        int points;
        std::vector<std::string> reputationUnlocks;
    };
    const Case cases[] = {
        {data::PCReputationMethods::MINIMUM_CRIMINAL_POINTS, {std::string(G::achievement_smooth_criminal)}},
        {data::PCReputationMethods::MINIMUM_DISHONEST_POINTS, {}},
        {data::PCReputationMethods::MINIMUM_RESPECTABLE_POINTS, {std::string(G::achievement_lawful_good)}},
    };
    for (const Case& c : cases) {
        // Only the record of posts is reset. No case is answered, so no unlock enters the game and
        // the next case starts with the same list.
        service->posts.clear();
        game.SetReputation(c.points);
        AchievementService::UpdateDailyAchievements(game, false);
        std::vector<std::string> reputation;
        // The daily update can post other unlocks as well, so only the two that depend on
        // reputation are kept for the comparison.
        for (const std::string& id : service->Ids("progress"))
            if (Has({std::string(G::achievement_smooth_criminal), std::string(G::achievement_lawful_good)},
                    id))
                reputation.push_back(id);
        EXPECT_EQ(reputation, c.reputationUnlocks) << c.points;
    }
}

TEST_F(AchievementServiceTest, AConfirmedUnlockReachesTheRecordOnTheMainThreadAndIsNotSentAgain) {
    // Day 28 is enough for the week and for the month of four weeks, but far from the year, whose
    // threshold is 364.
    SetDay(28);
    AchievementService::UpdateDailyAchievements(game, false);
    const auto first = service->Ids("progress");
    EXPECT_TRUE(Has(first, G::achievement_all_in_a_weeks_work));
    EXPECT_TRUE(Has(first, G::achievement_one_month_in_office));
    EXPECT_FALSE(Has(first, G::achievement_one_year_in_office));
    // Settles the waiting callbacks with a refusal, so the later success answers only the second
    // attempt.
    service->Answer(false);
    AchievementService::ApplyConfirmedUnlocks(game);
    EXPECT_EQ(game.UnlockedAchievementList(), before) << "a refused unlock changes nothing";

    service->posts.clear();
    AchievementService::UpdateDailyAchievements(game, false);
    EXPECT_EQ(service->Ids("progress"), first) << "and is tried again the next day";
    service->Answer(true);
    EXPECT_EQ(game.UnlockedAchievementList(), before) << "the answer only queues the change";
    AchievementService::ApplyConfirmedUnlocks(game);
    EXPECT_TRUE(Has(game.UnlockedAchievementList(), G::achievement_one_month_in_office));

    // The day is still 28 and the threshold still met, so only the entry in the unlocked list can
    // hold the post back.
    service->posts.clear();
    AchievementService::UpdateDailyAchievements(game, false);
    EXPECT_FALSE(Has(service->Ids("progress"), G::achievement_one_month_in_office));
}

TEST_F(AchievementServiceTest, AWeekWithoutCustomersSendsNoCustomerIncrement) {
    SetWeekly(GameStatType::CUSTOMERS, 0);
    // One weekly total feeds two achievements, and both receive an increment. The total itself is
    // the number of steps, here 3.
    SetWeekly(GameStatType::ITEMS_SOLD_FAKE_IDENTIFIED, 3);
    AchievementService::UpdateWeeklyAchievements(game, false);
    EXPECT_EQ(service->Ids("increment"),
              (std::vector<std::string>{std::string(G::achievement_100_guaranteed),
                                        std::string(G::achievement_genuine_fake_items)}));
    EXPECT_EQ(service->posts[0].value, 3);
    service->Answer(true);
    AchievementService::ApplyConfirmedUnlocks(game);
    EXPECT_EQ(game.UnlockedAchievementList(), before) << "increments never enter the unlocked list";
}

TEST_F(AchievementServiceTest, TheIPhoneSendsTheSameIdentifiersForUnlocksIncrementsAndScores) {
    // The platform is switched for the rest of the scope, so it covers the posts as well as their
    // answers.
    data::ScopedPlatform iphone(data::Platform::IPhone);
    AchievementService::UpdateEndGameAchievements(game, data::WinCondition::CASH);
    LeaderboardService::UpdateWinGameLeaderboards(100, 10.0f, false, "Tess");
    // The loop below would pass on an empty list without checking a single identifier.
    ASSERT_FALSE(service->posts.empty());
    for (const auto& post : service->posts)
        EXPECT_TRUE(post.id.starts_with("grp.")) << post.kind << " " << post.id;
    service->Answer(true);
    AchievementService::ApplyConfirmedUnlocks(game);
    // Posts carry the "grp." prefix on this platform, but the record gets the identifier without
    // it. Everything was answered with success, yet only this one entry is added: what else the
    // win posted leaves the list alone.
    before.push_back(std::string(G::achievement_i_am_going_to_be_president));
    EXPECT_EQ(game.UnlockedAchievementList(), before) << "the record keeps the game's own identifier";
}

TEST_F(AchievementServiceTest, AWinUnlocksItsOwnRevealsTheOthersAndCountsAGameWon) {
    AchievementService::UpdateEndGameAchievements(game, data::WinCondition::LEVEL);
    using Post = RecordingGamesService::Post;
    // A progress of 100 unlocks and a progress of 0 only reveals. Winning by level therefore
    // unlocks the grand master, reveals the other two endings and adds one step to both counters
    // of games won. The order is part of the expectation.
    const std::vector<Post> expected = {
        {"progress", std::string(G::achievement_i_am_going_to_be_president), 0},
        {"progress", std::string(G::achievement_the_best_grand_master), 100},
        {"progress", std::string(G::achievement_the_end_of_the_world), 0},
        {"increment", std::string(G::achievement_three_times_in_a_row), 1},
        {"increment", std::string(G::achievement_five_of_a_kind), 1},
    };
    EXPECT_EQ(service->posts, expected);
    // The value 9 matches no win condition and must be refused with an exception.
    EXPECT_THROW(AchievementService::UpdateEndGameAchievements(game, static_cast<data::WinCondition>(9)),
                 std::invalid_argument);
}

TEST_F(AchievementServiceTest, UnknownIdentifiersAreErrorsOfTheLookups) {
    // Thresholds are counted in days of whole weeks: 52 * 7 = 364 here, and 16 * 7 = 112 for the
    // sixteen-week board below.
    EXPECT_EQ(AchievementService::GetThresholdValue(G::achievement_one_year_in_office), 364);
    EXPECT_EQ(AchievementService::GetEncounterOutcome(G::achievement_randowned),
              data::EncounterOutcome::RANDAL_LEVEL9_PRIZE);
    EXPECT_EQ(LeaderboardService::GetDayLimit(G::leaderboard_top_grossing_dealers__first_16_weeks), 112);
    // Turns the expected exception into its text so that the whole message can be compared. A
    // lookup that throws nothing gives "no error", and an exception of another type passes through
    // and fails the test.
    const auto message = [](auto lookup) {
        try {
            lookup();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // An identifier that exists but has no threshold is refused just like an invented one.
    EXPECT_EQ(message([] { AchievementService::GetThresholdValue(G::achievement_lawyer_up); }),
              "No threshold value for achievement id: achievement_lawyer_up");
    EXPECT_EQ(message([] { AchievementService::GetEncounterOutcome("achievement_nothing"); }),
              "No EncounterOutcome value for achievement id: achievement_nothing");
    EXPECT_EQ(message([] { LeaderboardService::GetDayLimit(G::leaderboard_top_grossing_item); }),
              "No threshold value for leaderboard id: leaderboard_top_grossing_item");
}

TEST_F(AchievementServiceTest, TheWeekBoardsFollowTheirDayLimitsAndZeroIsNotPosted) {
    struct Case {
        int day, earnings, bestSale;
        std::vector<std::string> boards;
    };
    const std::string four(G::leaderboard_top_grossing_dealers__first_4_weeks),
        sixteen(G::leaderboard_top_grossing_dealers__first_16_weeks),
        all(G::leaderboard_top_grossing_dealers), item(G::leaderboard_top_grossing_item);
    // Limits include their last day: day 28 still counts for the four-week board, while day 35 is
    // past it but within 112. Day 119 is past both, and its best sale of 0 drops the item board.
    // On day 7 the earnings of 0 drop the three dealer boards and leave the item.
    const Case cases[] = {
        {28, 5000, 300, {four, sixteen, all, item}},
        {35, 5000, 300, {sixteen, all, item}},
        {119, 5000, 0, {all}},
        {7, 0, 300, {item}},
    };
    for (const Case& c : cases) {
        service->posts.clear();
        LeaderboardService::UpdateWeeklyLeaderboards(c.day, false, c.earnings, c.bestSale, "Tess");
        EXPECT_EQ(service->Ids("score"), c.boards) << "day " << c.day;
    }
    service->posts.clear();
    // The same figures as the first case, which posted to four boards, so the nickname is the only
    // reason for silence.
    LeaderboardService::UpdateWeeklyLeaderboards(28, false, 5000, 300,
                                                 std::string(data::GlobalConstants::TEST_NICK_ONE));
    EXPECT_TRUE(service->posts.empty()) << "a test nickname posts nothing";
}

TEST_F(AchievementServiceTest, AWinOnDayOneHundredAfter3600AndAHalfSecondsPostsDaysAndMilliseconds) {
    // The time is posted in milliseconds: 3600.5 * 1000 = 3,600,500. The half second is exact in a
    // float, so the comparison needs no tolerance.
    LeaderboardService::UpdateWinGameLeaderboards(100, 3600.5f, false, "Tess");
    using Post = RecordingGamesService::Post;
    EXPECT_EQ(
        service->posts,
        (std::vector<Post>{
            {"score", std::string(G::leaderboard_top_quickest_dealers_to_win__days), 100},
            {"score", std::string(G::leaderboard_top_quickest_dealers_to_win__time_played), 3'600'500}}));
}

}  // namespace
}  // namespace korv::services::test
