#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"
#include "services/ConnectivityPlatform.h"

namespace korv::services {

/// The one connectivity checker of the run: on phones it pings a public resolver now and then,
/// waiting longer after every check, so that a missed video can tell offline from any other miss.
class ConnectivityCheckerManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ConnectivityCheckerManager";
    static constexpr float PING_TIMEOUT = 5;
    static constexpr float REPEAT_CHECK_EVERY_SECONDS = 10;
    static constexpr float INCREASE_WAIT_PER_ATTEMPT = 20;
    static constexpr bool ALLOW_CARRIER_DATA_NETWORK = true;
    /// Defaults of the two address settings: a public DNS resolver's primary and secondary.
    static constexpr std::string_view PRIMARY_PING_ADDRESS = "9.9.9.9";
    static constexpr std::string_view SECONDARY_PING_ADDRESS = "149.112.112.112";

    static void Describe(engine::TypeBuilder& type);
    static ConnectivityCheckerManager* Instance();
    /// The reachability query and the echo every checker made from now on uses; none puts the
    /// machine's own back.
    static void UsePlatform(std::shared_ptr<ConnectivityPlatform> platform);

    bool InternetIsAvailable() const { return internetIsAvailable; }
    /// Wants a check at once, echo included, and starts the growing waits over.
    void TestConnection();
    static bool InternetIsNotAvailableButMandatory() { return false; }
    /// Seconds from the last check to the next scheduled one.
    float GetWaitTime() const;

    int Attempts() const { return attempts; }
    bool TryOnPrimary() const { return tryOnPrimary; }
    void SetPingAddresses(std::string primary, std::string secondary);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Tester();
    engine::Routine ResultWatcher();
    void StartCheck();
    void SetOnline();
    void SetOffline();
    float Now() const;

    std::shared_ptr<ConnectivityPlatform> platform;
    std::string primaryPingAddress{PRIMARY_PING_ADDRESS};
    std::string secondaryPingAddress{SECONDARY_PING_ADDRESS};
    bool startPing = true;
    std::shared_ptr<EchoRequest> ping;
    float pingStartTime = 0;
    float lastPingTime = 0;
    int attempts = 0;
    bool tryOnPrimary = true;
    bool internetIsAvailable = false;
    bool claimed = false;
};

}  // namespace korv::services
