/*
 * Answers how the machine is connected from a fresh scan of its network interfaces, and passes
 * echo requests on to IcmpEcho with a fixed waiting time.
 */
#include "services/SystemConnectivity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string_view>

#include "services/IcmpEcho.h"

namespace korv::services {

namespace {

/// Modems and point-to-point links are the carrier's data network; everything else is local.
bool IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"wwan", "rmnet", "ppp", "ccmni"})
        if (name.starts_with(prefix))
            return true;
    return false;
}

}  // namespace

NetworkReachability SystemConnectivity::Reachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::NotReachable;
    auto result = NetworkReachability::NotReachable;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // getifaddrs may list an interface without an address, so ifa_addr is checked before its
        // family is read.
        if (!entry->ifa_addr || (flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING))
            continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6)
            continue;
        // One local interface settles the answer, whereas a carrier link is only noted and the
        // scan goes on: with ppp0 listed before eth0, the result is still the local network.
        if (!IsCarrierInterface(entry->ifa_name)) {
            result = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
        result = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    freeifaddrs(interfaces);
    return result;
}

std::shared_ptr<EchoRequest> SystemConnectivity::StartEcho(const std::string& address) {
    return IcmpEcho::Start(address, ECHO_WAIT_MILLISECONDS);
}

}  // namespace korv::services
