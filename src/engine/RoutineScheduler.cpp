#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/ExceptionBarrier.h"
#include "engine/FrameTime.h"
#include "engine/GameObject.h"

namespace korv::engine {

RoutineScheduler::~RoutineScheduler() {
    entries_.clear();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    auto entry =
        std::make_unique<Entry>(Entry{nextId_++, &owner, Handle<Component>(&owner), std::move(routine)});
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    RoutineId id = started.id;
    // The routine runs at once up to its first wait.
    if (Step(started, true))
        started.stopped = true;
    Compact();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_)
        if (entry->id == id)
            entry->stopped = true;
    Compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& entry : entries_)
        if (entry->owner == &owner)
            entry->stopped = true;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& entry) { return entry->id == id && !entry->stopped; });
}

int RoutineScheduler::Count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::Tick() {
    // Routines started during this pass already ran their first step; they wait for the next frame.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped)
            continue;
        if (!entry.ownerHandle) {
            entry.stopped = true;
            continue;
        }
        if (Step(entry, false))
            entry.stopped = true;
    }
    Compact();
}

bool RoutineScheduler::Step(Entry& entry, bool first) {
    bool finished = true;
    ++running_;
    ExceptionBarrier::Run(
        [&entry] { return "routine of " + entry.owner->DebugName(); },
        [&] { finished = first ? ResumeAndArm(entry.routine.Handle()) : Pump(entry.routine.Handle()); });
    --running_;
    return finished;
}

bool RoutineScheduler::Pump(Routine::CoroutineHandle h) {
    Routine::Wait& wait = h.promise().wait;
    if (wait.kind == Routine::Wait::Kind::Child) {
        if (!Pump(wait.child))
            return false;
    } else if (!Ready(wait)) {
        return false;
    }
    return ResumeAndArm(h);
}

bool RoutineScheduler::ResumeAndArm(Routine::CoroutineHandle h) {
    h.resume();
    while (!h.done()) {
        Routine::Wait& wait = h.promise().wait;
        Arm(wait);
        if (wait.kind != Routine::Wait::Kind::Child)
            return false;
        // A nested routine starts at once; its parent goes on in the same frame if it ends at once.
        if (!ResumeAndArm(wait.child))
            return false;
        h.resume();
    }
    return true;
}

void RoutineScheduler::Arm(Routine::Wait& wait) const {
    wait.armed = true;
    wait.armedFrame = time_.FrameCount();
    if (wait.kind == Routine::Wait::Kind::GameSeconds)
        wait.deadline = time_.GameTime() + wait.seconds;
    if (wait.kind == Routine::Wait::Kind::RealSeconds)
        wait.deadline = time_.RealTime() + wait.seconds;
}

bool RoutineScheduler::Ready(Routine::Wait& wait) const {
    if (time_.FrameCount() <= wait.armedFrame)
        return false;
    switch (wait.kind) {
        case Routine::Wait::Kind::Frame:
            return true;
        case Routine::Wait::Kind::GameSeconds:
            return time_.GameTime() >= wait.deadline;
        case Routine::Wait::Kind::RealSeconds:
            return time_.RealTime() >= wait.deadline;
        case Routine::Wait::Kind::Until:
            return !wait.until || wait.until();
        case Routine::Wait::Kind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Compact() {
    // A routine frame is freed only when no step is running, so a routine may stop itself.
    if (running_ > 0)
        return;
    std::vector<std::unique_ptr<Entry>> finished;
    auto split =
        std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
    std::move(split, entries_.end(), std::back_inserter(finished));
    entries_.erase(split, entries_.end());
    // Freed after the list is consistent: a frame's locals may start or stop routines as they go.
    finished.clear();
}

}  // namespace korv::engine
