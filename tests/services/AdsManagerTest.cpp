#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "services/LocalRewardedVideoProvider.h"
#include "services/ScriptedVideo.h"

namespace korv::services {
namespace {

using data::LogCapture;
using data::LogLevel;
using Fill = LocalRewardedVideoProvider::Fill;
using test::ScriptedVideo;

/// Stands where the reward window is, recording how the manager continues it.
struct RewardWindowStandIn : engine::Component {
    static constexpr std::string_view TYPE_NAME = "RewardWindowStandIn";
    static void Describe(engine::TypeBuilder& type) {
        // The window is reached through this text name, the same one the manager's warning prints
        // when the window is gone, so the string must match exactly.
        type.Handler("RewardEventAdIsOK", &RewardWindowStandIn::RewardEventAdIsOK);
    }
    // Only a call with false counts as a grant; a window continued by its close button leaves the
    // counter as it was.
    void RewardEventAdIsOK(bool byCloseButton) { grants += byCloseButton ? 0 : 1; }
    int grants = 0;
};

class AdsManagerTest : public ::testing::Test {
protected:
    // The provider is set through a static call and would outlive the test, so it is reset here.
    // The scene goes first, so that no manager is left when its provider is taken away.
    ~AdsManagerTest() override {
        engine.Scene().Clear();
        AdsManager::UseProvider(nullptr);
    }
    // The provider and the named window are in place before the manager is added, so its start
    // already finds both. The scene owns the window: the raw pointer kept here dangles after a
    // Clear or a Destroy, until the next Create sets it again.
    AdsManager& Create(std::shared_ptr<RewardedVideoProvider> provider) {
        engine.Registry().Register<RewardWindowStandIn>();
        AdsManager::UseProvider(std::move(provider));
        window = &engine.Scene()
                      .CreateObject(std::string(AdsManager::REWARD_WINDOW_NAME))
                      .AddComponent<RewardWindowStandIn>();
        auto& ads = engine.Scene().CreateObject("Ads").AddComponent<AdsManager>();
        // Long enough for the manager to initialize and make its first load: with default settings
        // a video is ready right after this step, and with no fill the first warning is already
        // logged.
        headless.StepFor(1.1);
        return ads;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.Events())
            names.push_back(event.name);
        return names;
    }

    data::ScopedPlatform phone{data::Platform::Android};
    data::RecordingAnalyticsSink analytics;
    // Holds on to the sink above, so it must be declared after it and is destroyed before it.
    data::ScopedAnalyticsSink useAnalytics{analytics};
    engine::Engine engine;
    engine::HeadlessBackend headless{engine};
    RewardWindowStandIn* window = nullptr;
};

TEST_F(AdsManagerTest, AWatchedVideoGrantsTheGiftOnceOnALaterFrameAndLoadsTheNext) {
    auto& ads = Create(std::make_shared<LocalRewardedVideoProvider>(LocalRewardedVideoProvider::Settings{}));
    ASSERT_TRUE(ads.IsInitialized());
    ASSERT_TRUE(ads.IsRewardedAdReady());
    ASSERT_TRUE(ads.ShowRewardedAdForFreeGift());
    EXPECT_FALSE(ads.IsRewardedAdReady());
    // Stops 0.2 seconds short of the video's end; the next 0.4 seconds pass it by 0.2, so the
    // grant must fall between the two checks.
    headless.StepFor(LocalRewardedVideoProvider::VIDEO_SECONDS - 0.2);
    EXPECT_EQ(window->grants, 0) << "the video is still playing";
    headless.StepFor(0.4);
    EXPECT_EQ(window->grants, 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"AD_SHOWN"});
    EXPECT_TRUE(ads.IsRewardedAdReady()) << "the next video is loaded";
}

TEST_F(AdsManagerTest, AVideoClosedEarlyGivesNothingAndAFailedLoadRetriesEverySixtySeconds) {
    // This video runs its whole length but closes without a reward, so neither a grant nor an
    // event may follow, while the next load still happens.
    auto& early = Create(std::make_shared<LocalRewardedVideoProvider>(
        LocalRewardedVideoProvider::Settings{.watchedToTheReward = false}));
    ASSERT_TRUE(early.ShowRewardedAdForFreeGift());
    headless.StepFor(LocalRewardedVideoProvider::VIDEO_SECONDS + 0.5);
    EXPECT_EQ(window->grants, 0);
    EXPECT_TRUE(early.IsRewardedAdReady()) << "the next video is loaded";
    EXPECT_TRUE(Events().empty());
    // Removes the first manager and its window before Create makes new ones under the same names.
    // The reference early must not be used from here on.
    engine.Scene().Clear();

    LogCapture log;
    auto& never = Create(std::make_shared<LocalRewardedVideoProvider>(
        LocalRewardedVideoProvider::Settings{.fill = Fill::NEVER}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rewarded video failed to load: No fill"));
    EXPECT_FALSE(never.IsRewardedAdReady());
    EXPECT_FALSE(never.ShowRewardedAdForFreeGift());
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].name, "AD_MISS_OFFLINE") << "no connectivity check counts as offline";
    // The one warning comes from the failed load inside Create; the refused show adds an event but
    // no warning. The retry is due 60 seconds after that load, so 60.2 more seconds bring exactly
    // one more.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    headless.StepFor(60.2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AdsManagerTest, AVideoFilledAfterSomeSecondsIsReadyThen) {
    auto& ads = Create(std::make_shared<LocalRewardedVideoProvider>(
        LocalRewardedVideoProvider::Settings{.fill = Fill::AFTER_SECONDS, .fillAfterSeconds = 5}));
    // Create has stepped only 1.1 of the 5 seconds by now; 5.1 more make 6.2, past the fill
    // whichever moment in the start the load began.
    EXPECT_FALSE(ads.IsRewardedAdReady());
    headless.StepFor(5.1);
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

TEST_F(AdsManagerTest, ARewardThatComesAfterTheCloseIsStillGrantedOnce) {
    auto video = std::make_shared<ScriptedVideo>();
    auto& ads = Create(video);
    ASSERT_TRUE(ads.ShowRewardedAdForFreeGift());
    auto rewarded = video->rewarded;
    // The close comes first on purpose: it must neither grant the gift nor drop the reward
    // handler, or the late reward would be lost.
    video->closed();
    ASSERT_TRUE(video->rewarded) << "the handlers stay until the next show";
    video->rewarded();
    headless.Step(2);
    EXPECT_EQ(window->grants, 1);
    // One load from the start and one for the next video; the late reward causes no third.
    EXPECT_EQ(video->loads, 2);
}

// The local video plays in the development build too, so the phone profiles show it there.
TEST_F(AdsManagerTest, TheDevelopmentBuildShowsTheVideoOnPhonesAndContinuesAtOnceElsewhere) {
    struct Case {
        data::Platform platform;
        bool video;
    } cases[] = {{data::Platform::Android, true},
                 {data::Platform::IPhone, true},
                 {data::Platform::Other, false},
                 {data::Platform::Desktop, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(data::PlatformProfile::Name(c.platform));
        // The second argument selects the development build. The profile is set before Create, so
        // the manager starts under the platform of this case.
        data::ScopedPlatform development(c.platform, true);
        auto video = std::make_shared<ScriptedVideo>();
        auto& ads = Create(video);
        ASSERT_TRUE(ads.ShowRewardedAdForFreeGift());
        headless.Step(2);
        EXPECT_EQ(video->shows, c.video ? 1 : 0);
        // The scripted video is never told to reward, so where it is shown the grant stays out;
        // elsewhere the manager grants without asking the provider.
        EXPECT_EQ(window->grants, c.video ? 0 : 1);
        engine.Scene().Clear();
    }
}

TEST_F(AdsManagerTest, TheDispatcherLeavesAGoneWindowAloneAndTheDesktopShowsNoVideo) {
    data::ScopedPlatform desktop(data::Platform::Desktop);
    LogCapture log;
    auto& ads = Create(nullptr);
    EXPECT_FALSE(AdsManager::FreeGiftRewardedAdsAreShown());
    EXPECT_FALSE(ads.IsInitialized());
    ASSERT_TRUE(ads.ShowRewardedAdForFreeGift());
    headless.Step(2);
    EXPECT_EQ(window->grants, 1) << "the desktop continues at once, without a video";

    // The extra step lets the destruction finish before the requests are made. Both requests are
    // still accepted and end in a warning, and window must not be read after this.
    engine.Scene().Destroy(window->Owner());
    headless.Step();
    ads.ShowInterstitialAdToRentShop();
    ASSERT_TRUE(ads.ShowRewardedAdForFreeGift());
    headless.Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The window that RentShop continues is gone"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The window that RewardEventAdIsOK continues is gone"));
}

}  // namespace
}  // namespace korv::services

namespace korv::services {
namespace {

TEST(LocalRewardedVideoProviderTest, TheFillFlagNamesAlwaysNeverOrSeconds) {
    using Fill = LocalRewardedVideoProvider::Fill;
    // An empty fill marks a text that must be refused. Zero seconds is a valid wait, while
    // negative numbers, trailing letters and nan are not.
    struct Case {
        std::string_view text;
        std::optional<Fill> fill;
        double seconds;
    } cases[] = {
        {"always", Fill::ALWAYS, 0},   {"never", Fill::NEVER, 0}, {"12.5", Fill::AFTER_SECONDS, 12.5},
        {"0", Fill::AFTER_SECONDS, 0}, {"", std::nullopt, 0},     {"-3", std::nullopt, 0},
        {"5s", std::nullopt, 0},       {"soon", std::nullopt, 0}, {"nan", std::nullopt, 0},
        {"1e9", std::nullopt, 0}};
    for (const Case& c : cases) {
        const auto settings = LocalRewardedVideoProvider::ParseFill(c.text);
        // Compared before the values, so that both optionals are known to be filled when they are
        // dereferenced below.
        ASSERT_EQ(settings.has_value(), c.fill.has_value()) << c.text;
        if (!settings)
            continue;
        EXPECT_EQ(settings->fill, *c.fill) << c.text;
        EXPECT_EQ(settings->fillAfterSeconds, c.seconds) << c.text;
        EXPECT_TRUE(settings->watchedToTheReward) << c.text;
    }
}

}  // namespace
}  // namespace korv::services
