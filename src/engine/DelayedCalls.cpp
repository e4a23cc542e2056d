/*
 * Keeps a flat list of pending handler calls and runs the due ones by name in Tick. A cancelled or
 * finished call is first only flagged. Compact drops the flagged calls but does nothing while Tick
 * walks the list, so a handler can schedule or cancel without shifting the calls still to come.
 */
#include "engine/DelayedCalls.h"

#include <algorithm>

#include "engine/FrameTime.h"

namespace korv::engine {

void DelayedCalls::Schedule(Component& owner, std::string_view handler, float delay, float rate) {
    calls_.push_back(
        {&owner, Handle<Component>(&owner), std::string(handler), time_.GameTime() + delay, rate});
}

void DelayedCalls::Cancel(const Component& owner) {
    for (auto& call : calls_)
        if (call.owner == &owner)
            call.cancelled = true;
    Compact();
}

void DelayedCalls::Cancel(const Component& owner, std::string_view handler) {
    for (auto& call : calls_)
        if (call.owner == &owner && call.handler == handler)
            call.cancelled = true;
    Compact();
}

bool DelayedCalls::IsScheduled(const Component& owner, std::string_view handler) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.owner == &owner && call.handler == handler && !call.cancelled;
    });
}

void DelayedCalls::Tick() {
    ticking_ = true;
    // Calls scheduled by the handlers run from the next frame on.
    std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].due > time_.GameTime())
            continue;
        Component* owner = calls_[i].ownerHandle.Get();
        if (!owner) {
            calls_[i].cancelled = true;
            continue;
        }
        // The next time counts from the previous due time, not from now, so late frames add no
        // drift. A call runs at most once per Tick: due 1.0 with rate 0.5 at time 2.2 runs now,
        // moves to 1.5 and runs again next Tick.
        if (calls_[i].rate > 0)
            calls_[i].due += calls_[i].rate;
        else
            calls_[i].cancelled = true;
        std::string handler = calls_[i].handler;  // the list may grow during the call
        owner->Call(handler);
    }
    ticking_ = false;
    Compact();
}

void DelayedCalls::Compact() {
    if (ticking_)
        return;
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

}  // namespace korv::engine
