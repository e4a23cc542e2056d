/*
 * Tells whether the Internet can be reached, by sending an echo to one of two addresses on phones.
 * Two routines share the work through the ping pointer: Tester decides when a check is due and
 * StartCheck sets the pointer, then ResultWatcher waits for the answer or the timeout, records the
 * result and clears it. A null ping therefore means that no echo is in flight.
 */
#include "services/ConnectivityCheckerManager.h"

#include <fmt/format.h>

#include "data/Log.h"
#include "data/Platform.h"
#include "engine/FrameTime.h"
#include "engine/SingleInstance.h"
#include "services/SystemConnectivity.h"

namespace korv::services {

namespace {

std::shared_ptr<ConnectivityPlatform>& ChosenPlatform() {
    static std::shared_ptr<ConnectivityPlatform> chosen;
    return chosen;
}

bool IsPhone() {
    const data::Platform platform = data::PlatformProfile::Current();
    return platform == data::Platform::Android || platform == data::Platform::IPhone;
}

}  // namespace

void ConnectivityCheckerManager::Describe(engine::TypeBuilder& type) {
    type.Property("primaryPingAddress", &ConnectivityCheckerManager::primaryPingAddress)
        .Property("secondaryPingAddress", &ConnectivityCheckerManager::secondaryPingAddress);
}

ConnectivityCheckerManager* ConnectivityCheckerManager::Instance() {
    return engine::SingleInstance<ConnectivityCheckerManager>::Instance();
}

void ConnectivityCheckerManager::UsePlatform(std::shared_ptr<ConnectivityPlatform> platform) {
    ChosenPlatform() = std::move(platform);
}

void ConnectivityCheckerManager::SetPingAddresses(std::string primary, std::string secondary) {
    primaryPingAddress = std::move(primary);
    secondaryPingAddress = std::move(secondary);
}

// The raised flag gets past both the wait and the shortcut for a known connection.
void ConnectivityCheckerManager::TestConnection() {
    data::Log::Info("Forcing a ping to start!");
    startPing = true;
    attempts = 0;
}

// Grows by 20 seconds per attempt from a base of 10, with no upper limit: 10 at 0 attempts, 30 at
// 1, 70 at 3.
float ConnectivityCheckerManager::GetWaitTime() const {
    return static_cast<float>(attempts) * INCREASE_WAIT_PER_ATTEMPT + REPEAT_CHECK_EVERY_SECONDS;
}

float ConnectivityCheckerManager::Now() const {
    return static_cast<float>(Time().GameTime());
}

void ConnectivityCheckerManager::Awake() {
    claimed = engine::SingleInstance<ConnectivityCheckerManager>::Claim(*this, true);
}

void ConnectivityCheckerManager::Start() {
    if (!claimed)
        return;
    if (!IsPhone()) {
        data::Log::Info("This platform does not require ConnectivityChecker initialization.");
        return;
    }
    platform = ChosenPlatform() ? ChosenPlatform() : std::make_shared<SystemConnectivity>();
    StartRoutine(Tester());
    StartRoutine(ResultWatcher());
}

void ConnectivityCheckerManager::OnDestroy() {
    if (claimed && platform)
        data::Log::Info("ConnectivityCheckerManager Coroutines stopped");
}

engine::Routine ConnectivityCheckerManager::Tester() {
    for (;;) {
        // startPing begins as true, so the first check does not wait.
        co_await engine::WaitUntil{[this] { return startPing || Now() - lastPingTime > GetWaitTime(); }};
        // Once online, a scheduled turn only restarts the timer and lengthens the wait; no new
        // echo goes out until TestConnection forces one.
        if (!startPing && internetIsAvailable) {
            data::Log::Info(fmt::format("Internet already available, skipping test ({} and wait time {})",
                                        attempts, GetWaitTime()));
            lastPingTime = Now();
            ++attempts;
            continue;
        }
        StartCheck();
    }
}

void ConnectivityCheckerManager::StartCheck() {
    if (ping) {
        data::Log::Info("A ping is already in progress!");
        // Lowered here too, or Tester's condition would hold for as long as the echo is in flight.
        // The forced check is dropped, and the running echo's result stands for it.
        startPing = false;
        return;
    }
    startPing = false;
    lastPingTime = Now();
    // Readers see offline while the check runs, for up to the five-second timeout.
    internetIsAvailable = false;
    ++attempts;
    const NetworkReachability reachability = platform->Reachability();
    const bool reachable =
        reachability == NetworkReachability::ReachableViaLocalAreaNetwork ||
        (ALLOW_CARRIER_DATA_NETWORK && reachability == NetworkReachability::ReachableViaCarrierDataNetwork);
    if (!reachable)
        return SetOffline();
    // Setting ping is what wakes ResultWatcher.
    ping = platform->StartEcho(tryOnPrimary ? primaryPingAddress : secondaryPingAddress);
    pingStartTime = Now();
}

engine::Routine ConnectivityCheckerManager::ResultWatcher() {
    for (;;) {
        co_await engine::WaitUntil{[this] { return ping != nullptr; }};
        data::Log::Info("A ping is started");
        co_await engine::WaitUntil{
            [this] { return ping->IsDone() || Now() - pingStartTime >= PING_TIMEOUT; }};
        // Asked before the timeout counts, so an answer seen in the same frame as the timeout is
        // still used.
        if (ping->IsDone()) {
            data::Log::Info("A ping has done");
            // Only a negative time is a failure; 0 milliseconds is a valid answer.
            if (ping->Time() < 0)
                SetOffline();
            else
                SetOnline();
        } else {
            data::Log::Info("A ping timeout expired");
            SetOffline();
        }
        // Cleared last: it lets StartCheck send the next echo and makes the first wait above hold
        // again.
        ping.reset();
    }
}

void ConnectivityCheckerManager::SetOnline() {
    internetIsAvailable = true;
    data::Log::Info("Internet is available!");
}

void ConnectivityCheckerManager::SetOffline() {
    internetIsAvailable = false;
    // The next check tries the other address. SetOnline leaves the choice alone, so an address
    // that answered is kept.
    tryOnPrimary = !tryOnPrimary;
    data::Log::Info(fmt::format("No Internet :( Next Attempt in {} seconds", GetWaitTime()));
}

}  // namespace korv::services
