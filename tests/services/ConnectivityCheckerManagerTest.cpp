/*
 * Checks the timing of the connectivity checks against a scripted network, and the real ICMP echo
 * against the loopback. The fixture installs the network before a checker exists; it records each
 * address asked for and hands out echoes that stay open until a test calls Answer. Headless steps
 * move the clock and let the checker notice answers, so each Answer is followed by more frames.
 * The ICMP test at the end uses real sockets and skips itself where the system grants none.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Log.h"
#include "data/Platform.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "services/ConnectivityCheckerManager.h"
#include "services/IcmpEcho.h"

namespace korv::services {
namespace {

using data::LogCapture;
using data::LogLevel;

// Starts out unanswered. A negative time means failure, so done and time have to change together
// for an answer to count as a success.
struct ScriptedEcho : EchoRequest {
    bool done = false;
    int time = -1;
    bool IsDone() const override { return done; }
    int Time() const override { return time; }
};

/// Answers reachability as told and keeps every echo it was asked for.
struct ScriptedNetwork : ConnectivityPlatform {
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> addresses;
    std::shared_ptr<ScriptedEcho> last;
    NetworkReachability Reachability() override { return reachability; }
    std::shared_ptr<EchoRequest> StartEcho(const std::string& address) override {
        addresses.push_back(address);
        // Each new echo replaces the last one, so Answer reaches only the newest; the checker
        // shares ownership of the one it was given.
        last = std::make_shared<ScriptedEcho>();
        return last;
    }
    void Answer(int time) {
        // Needs an echo to have been started, since last is null until then.
        last->done = true;
        last->time = time;
    }
};

class ConnectivityCheckerManagerTest : public ::testing::Test {
protected:
    // The network member is already built when this body runs. The platform is set through a
    // static call, so it is in place before the first checker and has to be reset in the
    // destructor once the scene is empty.
    ConnectivityCheckerManagerTest() { ConnectivityCheckerManager::UsePlatform(network); }
    ~ConnectivityCheckerManagerTest() override {
        engine.Scene().Clear();
        ConnectivityCheckerManager::UsePlatform(nullptr);
    }
    ConnectivityCheckerManager& Create() {
        auto& checker = engine.Scene().CreateObject("Checker").AddComponent<ConnectivityCheckerManager>();
        // Set after the component is added but before any frame runs, so the first check already
        // uses the first address as the primary one.
        checker.SetPingAddresses("10.0.0.1", "10.0.0.2");
        return checker;
    }
    int Checks(const LogCapture& log) const {
        int count = 0;
        for (const auto& line : log.Lines())
            count += line.message.starts_with("No Internet") || line.message.starts_with("Internet already");
        return count;
    }

    data::ScopedPlatform phone{data::Platform::Android};
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    engine::Engine engine;
    engine::HeadlessBackend headless{engine};
};

TEST_F(ConnectivityCheckerManagerTest, AfterASuccessTheScheduledCheckSendsNoEcho) {
    auto& checker = Create();
    LogCapture log;
    headless.Step(2);
    ASSERT_EQ(network->addresses, (std::vector<std::string>{"10.0.0.1"}));
    EXPECT_FALSE(checker.InternetIsAvailable()) << "offline while the echo is out";
    network->Answer(20);
    headless.Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "A ping has done"));
    EXPECT_TRUE(checker.InternetIsAvailable());

    // The next check is due 30 seconds after the first. It is counted as a second attempt but asks
    // for no address, because the earlier success still holds.
    headless.StepFor(30.2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Internet already available, skipping test (1 and wait time 30)"));
    EXPECT_EQ(network->addresses.size(), 1u);
    EXPECT_TRUE(checker.InternetIsAvailable());
    EXPECT_EQ(checker.Attempts(), 2);

    checker.TestConnection();
    headless.Step(2);
    EXPECT_EQ(network->addresses.size(), 2u) << "a forced check still sends an echo";
    // The forced check starts the count over, so it falls from 2 to 1.
    EXPECT_EQ(checker.Attempts(), 1);
}

TEST_F(ConnectivityCheckerManagerTest, AFailedOrUnansweredEchoSwitchesToTheOtherAddress) {
    auto& checker = Create();
    LogCapture log;
    headless.Step(2);
    network->Answer(-1);
    headless.Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No Internet :( Next Attempt in 30 seconds"));
    EXPECT_FALSE(checker.TryOnPrimary());

    // 29.5 seconds stay short of the 30 second wait and 0.6 more pass it, which pins the second
    // echo to that moment and to the other address.
    headless.StepFor(29.5);
    EXPECT_EQ(network->addresses.size(), 1u);
    headless.StepFor(0.6);
    ASSERT_EQ(network->addresses, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));

    headless.StepFor(5.1);  // no answer
    EXPECT_TRUE(log.Contains(LogLevel::Info, "A ping timeout expired"));
    EXPECT_FALSE(checker.InternetIsAvailable());
    // The timeout counts as a failure like the negative answer did, so the choice flips back to
    // the primary address.
    EXPECT_TRUE(checker.TryOnPrimary());
}

TEST_F(ConnectivityCheckerManagerTest, ARetryDuringAnEchoWaitsForThatEcho) {
    auto& checker = Create();
    LogCapture log;
    headless.Step(2);
    // The first echo is still open here. The forced check must not send a second one, and the
    // answer to the first still brings the connection up.
    checker.TestConnection();
    headless.Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Forcing a ping to start!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "A ping is already in progress!"));
    EXPECT_EQ(network->addresses.size(), 1u);
    network->Answer(12);
    headless.Step(2);
    EXPECT_TRUE(checker.InternetIsAvailable());
}

TEST_F(ConnectivityCheckerManagerTest, WithTheNetworkOffTheGapsGrowWithoutEchoes) {
    network->reachability = NetworkReachability::NotReachable;
    Create();
    // The capture may start after Create because the first check only runs in the frames below.
    LogCapture log;
    headless.Step(2);
    EXPECT_EQ(Checks(log), 1);
    // The next checks come 30, 50 and 70 seconds after each other.
    for (const auto& [seconds, expected] :
         std::vector<std::pair<double, int>>{{29.5, 1}, {1, 2}, {49, 2}, {1.5, 3}, {69, 3}, {1.5, 4}}) {
        headless.StepFor(seconds);
        EXPECT_EQ(Checks(log), expected) << "after " << seconds << " more seconds";
    }
    EXPECT_TRUE(network->addresses.empty());
}

TEST_F(ConnectivityCheckerManagerTest, ACarrierDataNetworkCountsAsAConnection) {
    network->reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    Create();
    headless.Step(2);
    EXPECT_EQ(network->addresses.size(), 1u);
}

TEST_F(ConnectivityCheckerManagerTest, OffPhonesNothingIsCheckedAndASecondCopyGoes) {
    // Replaces the fixture's phone profile before Create, so the checker starts up as on a
    // desktop.
    data::ScopedPlatform desktop(data::Platform::Desktop);
    LogCapture log;
    auto& checker = Create();
    auto& second = engine.Scene().CreateObject("Second").AddComponent<ConnectivityCheckerManager>();
    headless.StepFor(40);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "This platform does not require ConnectivityChecker initialization."));
    EXPECT_TRUE(network->addresses.empty());
    EXPECT_FALSE(checker.InternetIsAvailable());
    // The first copy stays the instance. The reference to the second must not be used once frames
    // have run.
    EXPECT_EQ(ConnectivityCheckerManager::Instance(), &checker);
    (void)second;
}

bool MayOpenIcmpSocket() {
    // Either kind of socket is enough for an echo: the datagram one depends on a group setting,
    // the raw one on privileges. The descriptor is closed again, as only the permission matters.
    for (int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

TEST(IcmpEchoTest, TheLoopbackAnswersAndABadAddressFails) {
    // Placed before the skip because a bad address has to fail even where no socket may be opened.
    EXPECT_LT(IcmpEcho::Run("not an address", 100), 0);
    if (!MayOpenIcmpSocket())
        GTEST_SKIP() << "the system grants this process neither an unprivileged ICMP socket "
                        "(net.ipv4.ping_group_range) nor a raw one";
    EXPECT_GE(IcmpEcho::Run("127.0.0.1", 2000), 0);
    auto echo = IcmpEcho::Start("127.0.0.1", 2000);
    // Start returns before the answer is in, so the test polls: 200 waits of 10 ms cover the 2000
    // ms timeout, and the loop ends early once the echo is done.
    for (int i = 0; i < 200 && !echo->IsDone(); ++i)
        ::usleep(10000);
    ASSERT_TRUE(echo->IsDone());
    EXPECT_GE(echo->Time(), 0);
}

}  // namespace
}  // namespace korv::services
