/*
 * Opens the connection problem window in a chosen game phase and checks its labels, its buttons
 * and what it reports back to the reward window. The fixture installs a fake network and puts a
 * counting component under the reward window's name, so a test reads the outcome from two
 * counters. Open must run before those counters are read, since it loads the menu, creates the
 * component and keeps the pointer to it. The network is installed globally, so the destructor has
 * to take it back.
 */
#include "screens/menus/ConnectionProblemWindowCanvas.h"

#include <memory>

#include "data/Platform.h"
#include "screens/FrontEndFixture.h"
#include "screens/ScreenUtils.h"
#include "services/ConnectivityCheckerManager.h"

namespace korv::screens::test {
namespace {

using menus::ConnectionProblemWindowCanvas;
using services::ConnectionGamePhase;
using services::NetworkReachability;

/// The network as a test wants it: reachable or not, every echo answered at once.
struct AnsweringNetwork : services::ConnectivityPlatform {
    // Done with a time of 15 from the moment it is created, so a test steers a check through
    // reachability and has no slow reply to model.
    struct Echo : services::EchoRequest {
        bool IsDone() const override { return true; }
        int Time() const override { return 15; }
    };
    NetworkReachability reachability = NetworkReachability::NotReachable;
    NetworkReachability Reachability() override { return reachability; }
    std::shared_ptr<services::EchoRequest> StartEcho(const std::string&) override {
        return std::make_shared<Echo>();
    }
};

/// Stands where the reward window is, recording how the connection window continues it.
struct RewardWindowStandIn : engine::Component {
    static constexpr std::string_view TYPE_NAME = "RewardWindowStandIn";
    static void Describe(engine::TypeBuilder& type) {
        type.Handler("OkButton", &RewardWindowStandIn::OkButton)
            .Handler("RewardEventAdIsOK", &RewardWindowStandIn::RewardEventAdIsOK);
    }
    void OkButton() { ++oks; }
    // A close adds to closes; the other value lands in oks together with OkButton, so a test on
    // oks accepts either way of continuing.
    void RewardEventAdIsOK(bool byCloseButton) { ++(byCloseButton ? closes : oks); }
    int oks = 0;
    int closes = 0;
};

class ConnectionProblemWindowTest : public FrontEndTest {
protected:
    ConnectionProblemWindowTest() {
        // The members are initialized before this body runs, so the network is already a live
        // object here.
        services::ConnectivityCheckerManager::UsePlatform(network);
        Engine().Registry().Register<RewardWindowStandIn>();
    }
    ~ConnectionProblemWindowTest() override {
        // Empties the scene while the fake network is still installed, so components are not torn
        // down with the platform already gone.
        Engine().Scene().Clear();
        services::ConnectivityCheckerManager::UsePlatform(nullptr);
    }
    ConnectionProblemWindowCanvas& Open(ConnectionGamePhase phase) {
        OpenAt("AA_MainMenu");
        reward = &Engine()
                      .Scene()
                      .CreateObject(std::string(ConnectionProblemWindowCanvas::REWARD_WINDOW_NAME))
                      .AddComponent<RewardWindowStandIn>();
        auto* window = ScreenUtils::OpenWindowWith<ConnectionProblemWindowCanvas>(
            Engine(), ConnectionProblemWindowCanvas::TEMPLATE_NAME);
        EXPECT_NE(window, nullptr);
        window->Initialize(phase);
        Backend().Step();
        return *window;
    }
    static constexpr std::string_view CLOSE = "ConnectionProblemWindowCanvas/GenericWindow/CloseButton";
    static constexpr std::string_view RETRY = "ConnectionProblemWindowCanvas/GenericWindow/RetryButton";
    static constexpr std::string_view DESCRIPTION = "ConnectionProblemWindowCanvas/GenericWindow/Description";
    std::string CloseLabel() { return TextAt(std::string(CLOSE) + "/Label"); }
    bool IsOpen() {
        auto windows = Windows();
        return std::find(windows.begin(), windows.end(), "ConnectionProblemWindowCanvas") != windows.end();
    }

    data::ScopedPlatform phone{data::Platform::Android};
    std::shared_ptr<AnsweringNetwork> network = std::make_shared<AnsweringNetwork>();
    RewardWindowStandIn* reward = nullptr;
};

TEST_F(ConnectionProblemWindowTest, AMissedVideoMayBeClosedAtOnceAndTheCloseEndsTheRewardFlow) {
    Open(ConnectionGamePhase::REWARD_AD);
    EXPECT_EQ(CloseLabel(), "Close");
    EXPECT_TRUE(Interactable(CLOSE));
    EXPECT_EQ(TextAt(DESCRIPTION), "The video did not finish, so no gift this time.");
    ASSERT_TRUE(Backend().Click(CLOSE));
    Backend().Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(reward->closes, 1);
    EXPECT_EQ(reward->oks, 0);
}

TEST_F(ConnectionProblemWindowTest, ARetryLocksBothButtonsForThreeSecondsThenRestoresThemWhileOffline) {
    Open(ConnectionGamePhase::REWARD_AD);
    ASSERT_TRUE(Backend().Click(RETRY));
    EXPECT_FALSE(Interactable(CLOSE));
    EXPECT_FALSE(Interactable(RETRY));
    EXPECT_EQ(TextAt(DESCRIPTION), "Checking the connection...");
    // 2.9 seconds fall short of the three-second lock and the further 0.2 make 3.1, so the two
    // checks enclose its end.
    Backend().StepFor(2.9);
    EXPECT_FALSE(Interactable(CLOSE));
    Backend().StepFor(0.2);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Interactable(CLOSE));
    EXPECT_TRUE(Interactable(RETRY));
    EXPECT_EQ(TextAt(DESCRIPTION), "The video did not finish, so no gift this time.");
    EXPECT_EQ(reward->oks + reward->closes, 0);
}

TEST_F(ConnectionProblemWindowTest, ARetryThatFindsTheConnectionPressesTheRewardWindowsOkAgain) {
    // Set before the window opens, because the fake starts out NotReachable and the retry would
    // otherwise end as in the offline test.
    network->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Open(ConnectionGamePhase::REWARD_AD);
    ASSERT_TRUE(Backend().Click(RETRY));
    Backend().StepFor(3.1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(reward->oks, 1);
}

TEST_F(ConnectionProblemWindowTest, OtherPhasesCountDownOnRealTimeBeforeClose) {
    Open(ConnectionGamePhase::RENT_SHOP_AD);
    EXPECT_EQ(CloseLabel(), "Wait 30s...");
    EXPECT_FALSE(Interactable(CLOSE));
    EXPECT_EQ(TextAt(DESCRIPTION),
              "There seems to be a connection problem. Check your connection and try again.");
    Backend().StepWithDelta(1.0);  // one real second, a third of a game second
    EXPECT_EQ(CloseLabel(), "Wait 29s...");
    // 29 counted seconds remain. If each overruns by up to one frame of 1/60 second, that adds
    // about 0.48, which the extra 0.6 covers.
    Backend().StepFor(29.6);  // each second ends on a frame
    EXPECT_EQ(CloseLabel(), "Close");
    EXPECT_TRUE(Interactable(CLOSE));
}

}  // namespace
}  // namespace korv::screens::test
