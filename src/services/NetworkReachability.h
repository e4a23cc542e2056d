#pragma once

namespace korv::services {

/// How the operating system says the internet may be reached.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

}  // namespace korv::services
