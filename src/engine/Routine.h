#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace korv::engine {

/// A routine: a C++20 coroutine that waits on the frame loop. Write it as a member function of
/// a component returning Routine and start it with Component::StartRoutine; it ends when it
/// returns or with its owner. Inside, wait with
///   co_await NextFrame{};                     // the next frame
///   co_await WaitForSeconds{1.5f};            // game time
///   co_await WaitForSecondsRealtime{1};       // real time
///   co_await WaitUntil{[this] { return ready; }};  // checked once a frame
///   co_await OtherRoutine();                  // runs it at once, goes on when it is done
/// Every wait lasts at least until the next frame. Never make a capturing lambda a routine: the
/// lambda dies before the routine does.
class Routine {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind { Frame, GameSeconds, RealSeconds, Until, Child };
        Kind kind = Kind::Frame;
        double seconds = 0;
        std::function<bool()> until{};
        CoroutineHandle child{};
        // Filled by the scheduler once the routine has suspended on the wait.
        bool armed = false;
        std::int64_t armedFrame = 0;
        double deadline = 0;
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Rethrown to whoever resumed the routine: the scheduler's exception barrier.
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    CoroutineHandle Handle() const { return handle_; }

private:
    explicit Routine(CoroutineHandle handle) : handle_(handle) {}
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    CoroutineHandle handle_;
};

/// Awaiting a routine runs it as a nested routine.
struct ChildRoutineAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    void await_suspend(Routine::CoroutineHandle parent) noexcept {
        parent.promise().wait = Routine::Wait{.kind = Routine::Wait::Kind::Child, .child = child.Handle()};
    }
    void await_resume() const noexcept {}
};

inline ChildRoutineAwaiter operator co_await(Routine&& child) {
    return ChildRoutineAwaiter{std::move(child)};
}

namespace detail {
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{.kind = Routine::Wait::Kind::Frame}}; }
};

struct WaitForSeconds {
    double seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{.kind = Routine::Wait::Kind::GameSeconds, .seconds = seconds}};
    }
};

struct WaitForSecondsRealtime {
    double seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{.kind = Routine::Wait::Kind::RealSeconds, .seconds = seconds}};
    }
};

struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const {
        return {{.kind = Routine::Wait::Kind::Until, .until = condition}};
    }
};

}  // namespace korv::engine
