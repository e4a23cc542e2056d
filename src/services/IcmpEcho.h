#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "services/EchoRequest.h"

namespace korv::services {

/// An ICMP echo run on a detached worker thread. The worker holds the shared state, so an echo
/// dropped by the checker before it answers never blocks the frame that drops it.
class IcmpEcho : public EchoRequest {
public:
    static std::shared_ptr<IcmpEcho> Start(const std::string& address, int waitMilliseconds);

    bool IsDone() const override { return state_->done.load(); }
    int Time() const override { return state_->time.load(); }

    /// Sends one echo and waits for its answer; the round-trip milliseconds, or -1 when the
    /// address is not IPv4, no socket may be opened, or nothing answered in time.
    static int Run(const std::string& address, int waitMilliseconds);

private:
    struct State {
        std::atomic<bool> done{false};
        std::atomic<int> time{-1};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace korv::services
