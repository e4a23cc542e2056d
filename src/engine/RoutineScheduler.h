#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace korv::engine {

class FrameTime;

/// Resumes every waiting routine once a frame, in the order they were started. A routine ends
/// when it returns, throws (logged by the barrier), is stopped, or its owner goes.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    void Tick();
    bool IsRunning(RoutineId id) const;
    int Count() const;

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Handle<Component> ownerHandle;
        Routine routine;
        bool stopped = false;
    };

    bool Pump(Routine::CoroutineHandle h);
    bool ResumeAndArm(Routine::CoroutineHandle h);
    bool Ready(Routine::Wait& wait) const;
    void Arm(Routine::Wait& wait) const;
    bool Step(Entry& entry, bool first);
    void Compact();

    const FrameTime& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int running_ = 0;  // nested depth of steps in progress: no entry may be freed meanwhile
};

}  // namespace korv::engine
