#pragma once

#include <memory>
#include <string>

#include "services/EchoRequest.h"
#include "services/NetworkReachability.h"

namespace korv::services {

/// What the connectivity check asks of the operating system; tests script it.
class ConnectivityPlatform {
public:
    virtual ~ConnectivityPlatform() = default;
    virtual NetworkReachability Reachability() = 0;
    /// Sends an echo to an IPv4 address and returns at once; the answer comes later.
    virtual std::shared_ptr<EchoRequest> StartEcho(const std::string& address) = 0;
};

}  // namespace korv::services
