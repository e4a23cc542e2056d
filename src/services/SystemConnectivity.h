#pragma once

#include "services/ConnectivityPlatform.h"

namespace korv::services {

/// The machine's own answers: the interfaces that are up, and an ICMP echo sent from a worker
/// thread over an unprivileged datagram socket, else a raw socket, else reported as not answered.
class SystemConnectivity : public ConnectivityPlatform {
public:
    /// How long the worker waits for an answer; the checker gives up on its own clock earlier.
    static constexpr int ECHO_WAIT_MILLISECONDS = 6000;

    NetworkReachability Reachability() override;
    std::shared_ptr<EchoRequest> StartEcho(const std::string& address) override;
};

}  // namespace korv::services
