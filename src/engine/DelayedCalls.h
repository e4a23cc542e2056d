#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace korv::engine {

class FrameTime;

/// Handlers called by name after a delay of game time, once or repeating (Invoke,
/// InvokeRepeating). Checked after the frame's updates; ended with their owner.
class DelayedCalls {
public:
    explicit DelayedCalls(const FrameTime& time) : time_(time) {}

    void Schedule(Component& owner, std::string_view handler, float delay, float rate);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view handler);
    bool IsScheduled(const Component& owner, std::string_view handler) const;
    void Tick();

private:
    struct Call {
        const Component* owner;
        Handle<Component> ownerHandle;
        std::string handler;
        double due;
        float rate;  // 0 for a single call
        bool cancelled = false;
    };
    void Compact();

    const FrameTime& time_;
    std::vector<Call> calls_;
    bool ticking_ = false;
};

}  // namespace korv::engine
