/*
 * Follows a free gift from its article on the journal page to the player's cash, over a scripted
 * video, the local video and no ready video, and ends with the daily draw that puts a gift on the
 * page. Start installs the video provider, begins the game, waits for the advertising service and
 * calls OfferGift. OfferGift redraws the page and records the article's path in ad and the current
 * money in cash. Answered and Gifts read those two, so a test with several cases calls OfferGift
 * again for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AnalyticsService.h"
#include "data/Platform.h"
#include "data/RandomStream.h"
#include "day/DayCycleDriver.h"
#include "day/DayRules.h"
#include "day/StartDayManager.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "rules/ArticleGeneratorService.h"
#include "rules/JournalFixtures.h"
#include "screens/journal/AdList.h"
#include "screens/journal/RewardAdAsset.h"
#include "services/AdsManager.h"
#include "services/ConnectivityCheckerManager.h"
#include "services/LocalRewardedVideoProvider.h"
#include "services/RewardedVideoPlaceholder.h"
#include "services/ScriptedVideo.h"
#include "storage/OptionsService.h"
#include "text/TextManager.h"

namespace korv::screens::journal {
namespace {

using day::test::DayCycleDriver;
using services::LocalRewardedVideoProvider;
using services::test::ScriptedVideo;
using text::TextManager;

const std::string PAGE = "Canvas/StartDayCanvass/DailyJournal/AdList/";
const std::string WINDOW = "RewardAdWindowCanvas";
// Built from WINDOW, which must stay above it: these strings are initialised in the order they are
// written.
const std::string OK = WINDOW + "/GenericWindow/OkButton";
const std::string CONNECTION = "ConnectionProblemWindowCanvas";
const std::string VIDEO = "RewardedVideoCanvas";
// Also the divisor in Gifts, so it must not be zero.
constexpr int GIFT = 750;

/// The network switched off: every check is offline at once, without an echo.
struct NoNetwork : services::ConnectivityPlatform {
    services::NetworkReachability Reachability() override {
        return services::NetworkReachability::NotReachable;
    }
    std::shared_ptr<services::EchoRequest> StartEcho(const std::string&) override { return nullptr; }
};

/// A phone's first start of day with a free gift on the page, pressed as a player does, over the
/// rewarded video a test chooses.
class FreeGiftTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, but no game has started yet, so the game
    // begins with the network off and consent given.
    FreeGiftTest() {
        services::ConnectivityCheckerManager::UsePlatform(std::make_shared<NoNetwork>());
        storage::OptionsService::SetAnalyticsConsent(true);
    }
    ~FreeGiftTest() override {
        driver.GetEngine().Scene().Clear();
        services::AdsManager::UseProvider(nullptr);
        services::ConnectivityCheckerManager::UsePlatform(nullptr);
    }

    void Start(std::shared_ptr<services::RewardedVideoProvider> video) {
        // Comes before the new game, so the advertising service starts up with the chosen video.
        services::AdsManager::UseProvider(std::move(video));
        driver.StartNewGame();
        // The service may not exist in the first frames, so a null instance counts as not ready
        // yet.
        driver.StepUntil(
            [] {
                auto* ads = services::AdsManager::Instance();
                return ads && ads->IsInitialized();
            },
            "the advertising service");
        OfferGift();
    }
    /// Today's page drawn again with one free gift on it.
    void OfferGift() {
        data::RewardEvent gift;
        gift.SetEffect(data::EventEffect::WIN_CASH);
        gift.SetEffectValue(GIFT);
        // Replaces the whole list, so exactly one gift is on offer whatever the earlier cases
        // left.
        driver.Game().RewardAdList() = {gift};
        // Clearing and filling are a frame apart, and another frame passes before the slots are
        // searched.
        day::StartDayManager::Instance()->ClearJournal();
        driver.Backend().Step();
        AdList::Instance()->PopulatePage();
        driver.Backend().Step();
        ad.clear();
        // The gift may land in any slot, so all are searched for one whose first child is a gift
        // article. Its path is rebuilt from the slot and the child's name.
        for (int n = 1; n <= AdList::TOTAL_ARTICLE_SLOTS; ++n) {
            const std::string slot = PAGE + AdList::POSITION_PREFIX + std::to_string(n);
            if (engine::GameObject* place = driver.FindInRoots(slot); place && !place->Children().empty())
                if (place->Children().front()->GetComponent<RewardAdAsset>())
                    ad = slot + "/" + place->Children().front()->Name();
        }
        ASSERT_FALSE(ad.empty()) << "no free gift on the page";
        // Taken last, so Gifts counts only what is paid after this page was drawn.
        cash = driver.Game().Cash();
    }
    // Returns whether the press was accepted. The three frames let windows open or close before
    // the caller looks.
    bool Click(const std::string& path) {
        const bool pressed = driver.Backend().Click(path);
        driver.Backend().Step(3);
        return pressed;
    }
    bool Open(const std::string& root) { return driver.Shown(root); }
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = driver.FindInRoots(path);
        // The placeholder text makes a missing object fail a comparison instead of crashing the
        // test.
        return object ? object->GetComponentInChildren<engine::Text>(true)->GetText() : "(none)";
    }
    // Counts whole gifts: 750 more cash is 1, and a gift paid twice would give 1,500 / 750 = 2.
    int Gifts() { return (driver.Game().Cash() - cash) / GIFT; }
    // Both halves must hold: the mark is shown and the button is gone.
    bool Answered() { return driver.Shown(ad + "/XText") && !driver.Shown(ad + "/AdButton"); }
    void OpenTheOffer() {
        ASSERT_TRUE(Click(ad + "/AdButton"));
        ASSERT_TRUE(Open(WINDOW));
    }

    // Declared before the driver, so the platform is set before the engine is built and stays set
    // until after it is torn down.
    data::ScopedPlatform phone{data::Platform::Android};
    DayCycleDriver driver;
    std::string ad;
    int cash = 0;
};

TEST_F(FreeGiftTest, TheOfferShowsTheGiftAndCancelLeavesTheArticleOnThePage) {
    Start(std::make_shared<ScriptedVideo>());
    OpenTheOffer();
    EXPECT_EQ(TextAt(WINDOW + "/GenericWindow/Title"), TextManager::GetRewardEffectTitle());
    EXPECT_EQ(TextAt(WINDOW + "/GenericWindow/Description"), TextManager::GetRewardEffectDescription());
    EXPECT_NE(
        driver.FindInRoots(WINDOW + "/GenericWindow/GiftImage")->GetComponent<engine::Image>()->GetSprite(),
        nullptr);
    ASSERT_TRUE(Click(WINDOW + "/GenericWindow/CancelButton"));
    EXPECT_FALSE(Open(WINDOW));
    EXPECT_FALSE(Answered());
    // Opening the offer a second time proves that cancelling did not use up the gift.
    OpenTheOffer();
}

// However the video's events come, the gift is granted once, and only after the reward.
TEST_F(FreeGiftTest, TheGiftIsGrantedOnceAfterTheRewardWhateverTheOrderOfTheVideosEvents) {
    auto video = std::make_shared<ScriptedVideo>();
    Start(video);
    enum Event { REWARDED, CLOSED };
    struct Case {
        const char* name;
        std::vector<Event> events;
        int gifts;
    } cases[] = {
        {"watched", {REWARDED, CLOSED}, 1},
        {"reward after the close", {CLOSED, REWARDED}, 1},
        {"closed early", {CLOSED}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh article and a fresh cash baseline, since the case before may
        // have answered its gift.
        OfferGift();
        data::RecordingAnalyticsSink analytics;
        data::ScopedAnalyticsSink useAnalytics(analytics);
        OpenTheOffer();
        // One video object serves all the cases and its counter keeps growing, so each case
        // compares with the value at its own start.
        const int shows = video->shows;
        ASSERT_TRUE(Click(OK));
        ASSERT_EQ(video->shows, shows + 1);
        for (Event event : c.events) {
            // A copy of the handler, so the call does not depend on what the video's own member
            // holds while it runs.
            const auto handler = event == REWARDED ? video->rewarded : video->closed;
            ASSERT_TRUE(handler) << "the video's handlers stay until the next show";
            handler();
            driver.Backend().Step(2);
        }
        EXPECT_EQ(Gifts(), c.gifts);
        EXPECT_EQ(Answered(), c.gifts > 0);
        EXPECT_EQ(Open(WINDOW), c.gifts == 0) << "a video closed early leaves the offer open";
        // One event for each granted gift, so a video closed early records nothing.
        EXPECT_EQ(analytics.Events().size(), static_cast<std::size_t>(c.gifts));
        // The offer is still open here. OK starts a second show, hence shows + 2, and Cancel then
        // closes the window for the next case.
        if (c.gifts == 0) {
            ASSERT_TRUE(Click(OK)) << "its OK can be pressed again";
            EXPECT_EQ(video->shows, shows + 2);
            ASSERT_TRUE(Click(WINDOW + "/GenericWindow/CancelButton"));
            continue;
        }
        EXPECT_EQ(analytics.Events().front().name, "AD_SHOWN");
        EXPECT_EQ(TextAt("GenericWindowCanvas/GenericWindow/Title"),
                  TextManager::RewardAdTitle(driver.Game().RewardAdList().front()));
        // Closes the result window before the article behind it is tried.
        ASSERT_TRUE(Click("GenericWindowCanvas/GenericWindow/OkButton"));
        EXPECT_FALSE(Click(ad + "/AdButton")) << "an answered gift has nothing to press";
    }
}

TEST_F(FreeGiftTest, WithNoVideoReadyTheConnectionWindowOpensAndItsCloseEndsTheFlowWithoutAGift) {
    auto video = std::make_shared<ScriptedVideo>();
    // Set before Start, so no video is ready from the outset.
    video->fills = false;
    Start(video);
    data::RecordingAnalyticsSink analytics;
    data::ScopedAnalyticsSink useAnalytics(analytics);
    OpenTheOffer();
    ASSERT_TRUE(Click(OK));
    EXPECT_EQ(video->shows, 0);
    ASSERT_TRUE(Open(CONNECTION));
    EXPECT_TRUE(Open(WINDOW)) << "the offer stays behind the connection window";
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].name, "AD_MISS_OFFLINE");
    // One close ends both windows: the connection window and the offer behind it.
    ASSERT_TRUE(Click(CONNECTION + "/GenericWindow/CloseButton"));
    EXPECT_FALSE(Open(CONNECTION));
    EXPECT_FALSE(Open(WINDOW));
    EXPECT_EQ(Gifts(), 0);
    EXPECT_FALSE(Answered()) << "the gift can be asked for again";
}

// The local video as a player sees it: a countdown over the game, the reward at its end, and a
// close that ends it at any time.
TEST_F(FreeGiftTest, TheLocalVideoCountsDownAndPaysOnlyWhenClosedAfterItsEnd) {
    Start(std::make_shared<LocalRewardedVideoProvider>(LocalRewardedVideoProvider::Settings{}));
    const std::string countdown = VIDEO + "/" + services::RewardedVideoPlaceholder::COUNTDOWN_PATH;
    const std::string earned = VIDEO + "/" + services::RewardedVideoPlaceholder::EARNED_PATH;
    const std::string close = VIDEO + "/Video/CloseButton";
    OpenTheOffer();
    ASSERT_TRUE(Click(OK));
    ASSERT_TRUE(Open(VIDEO));
    EXPECT_EQ(TextAt(countdown), "5");
    // 2.1 seconds take two whole seconds off the count, from 5 to 3.
    driver.Backend().StepFor(2.1);
    EXPECT_EQ(TextAt(countdown), "3");
    // Closed with 3 still showing: the video goes away, nothing is paid and the offer stays open
    // for another try.
    ASSERT_TRUE(Click(close));
    EXPECT_FALSE(Open(VIDEO));
    EXPECT_TRUE(Open(WINDOW));
    EXPECT_EQ(Gifts(), 0) << "closed before its end";

    driver.Backend().Step(2);  // the next video loads
    ASSERT_TRUE(Click(OK));
    ASSERT_TRUE(Open(VIDEO));
    // The extra 0.2 seconds carry the clock safely past the end of the video.
    driver.Backend().StepFor(LocalRewardedVideoProvider::VIDEO_SECONDS + 0.2);
    EXPECT_TRUE(driver.Shown(earned));
    EXPECT_FALSE(driver.Shown(countdown));
    EXPECT_EQ(Gifts(), 0) << "the reward comes with the close";
    // The back key closes the video just as its button does, and the reward is paid at that
    // moment.
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(3);
    EXPECT_FALSE(Open(VIDEO));
    EXPECT_EQ(Gifts(), 1);
    EXPECT_TRUE(Answered());
}

// A day whose free gift finds no video ready shows a filler in its place and reports the miss once.
TEST_F(FreeGiftTest, ADayWithoutAReadyVideoGivesTheGiftsSlotToAFillerAndReportsItOnce) {
    Start(std::make_shared<ScriptedVideo>());
    rules::test::FakeAdvertising advertising;
    rules::ArticleGeneratorService::UseAdvertising(&advertising);
    data::Game& game = driver.Game();
    // Goes past the opening days that never bring a free gift, otherwise no seed could draw one.
    while (game.Day() <= rules::ArticleGeneratorService::INITIAL_DAYS_WITHOUT_FREE_GIFT)
        game.IncrementDay();
    // With every list empty in the saved morning, what a draw leaves there is its own work.
    game.EmployeeAdList().clear();
    game.ShopAdList().clear();
    game.EventAdList().clear();
    game.RewardAdList().clear();
    game.AuctionAdList().clear();
    game.DummyAdList().clear();
    const data::Game morning = game;
    // Both draws start from the same morning and the same seed, so they differ only by the gift.
    const auto draw = [&](std::uint32_t seed, bool ready) {
        advertising.ready = ready;
        // Assigns into the driver's own game through the reference, undoing whatever the previous
        // draw added.
        game = morning;
        data::RandomStream::Seed(seed);
        day::DayRules::Instance().GenerateAds(game);
    };
    // Tries seeds 1 to 49 until one draws a gift. The variable lives outside the loop because the
    // second draw needs the same seed; if none fits, the assertion below fails.
    std::uint32_t seed = 1;
    for (; seed < 50; ++seed) {
        draw(seed, true);
        if (!game.RewardAdList().empty())
            break;
    }
    ASSERT_EQ(game.RewardAdList().size(), 1u);
    // Must be read before the second draw, which overwrites the game.
    const std::size_t fillers = game.DummyAdList().size();
    // Installed only after the search, so the events counted below come from the second draw
    // alone.
    data::RecordingAnalyticsSink analytics;
    data::ScopedAnalyticsSink useAnalytics(analytics);
    draw(seed, false);
    // The fake is a local object, so its pointer is withdrawn before the test ends.
    rules::ArticleGeneratorService::UseAdvertising(nullptr);
    EXPECT_TRUE(game.RewardAdList().empty());
    // If the first draw gave one gift and two fillers, this one gives no gift and three fillers.
    EXPECT_EQ(game.DummyAdList().size(), fillers + 1);
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].name, "AD_MISS");
    const auto& parameters = analytics.Events()[0].parameters;
    ASSERT_FALSE(parameters.empty());
    EXPECT_EQ(std::get<std::string>(parameters[0].second), "R_ARTICLE_2");
}

}  // namespace
}  // namespace korv::screens::journal
