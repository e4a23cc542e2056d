/*
 * Drives coroutines owned by a component through a headless engine, one counted frame at a time.
 * Each routine appends to a shared list of steps as it passes a wait, so the list shows both
 * whether and in what order the code ran. Tests start routines first, then step the engine and
 * compare the list. Guards held inside some routines count live coroutine frames, which shows that
 * stopping a routine also destroys its locals.
 */
#include <gtest/gtest.h>

#include "data/Log.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Routine.h"

namespace korv::engine {
namespace {

using data::LogCapture;
using data::LogLevel;

/// Counts how many of its routines' frames are alive, to see that an ended routine is freed.
struct Guard {
    int& alive;
    explicit Guard(int& a) : alive(a) { ++alive; }
    ~Guard() { --alive; }
};

struct Waiter : Component {
    static constexpr std::string_view TYPE_NAME = "Waiter";
    std::vector<std::string> steps;
    int alive = 0;
    bool flag = false;

    Routine Frames() {
        steps.push_back("start");
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(Time().FrameCount()));
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(Time().FrameCount()));
    }
    Routine GameSeconds(double s) {
        // A local of the coroutine lives in its frame, so the count falls when the body ends and
        // also when the frame is destroyed in mid-wait.
        Guard guard(alive);
        co_await WaitForSeconds{s};
        steps.push_back("game");
    }
    Routine RealSeconds(double s) {
        co_await WaitForSecondsRealtime{s};
        steps.push_back("real");
    }
    Routine Until() {
        // The condition reads the component through this, so the wait must not outlive the
        // component.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until " + std::to_string(Time().FrameCount()));
    }
    Routine Inner() {
        steps.push_back("inner start");
        co_await NextFrame{};
        steps.push_back("inner end");
    }
    Routine Outer() {
        // The inner routine is a temporary of this expression, so it stays alive in this frame
        // until the wait is over.
        co_await Inner();
        steps.push_back("outer after inner");
    }
    Routine Forever() {
        Guard guard(alive);
        // This never returns, so the guard's count can fall only when the frame is destroyed from
        // outside.
        for (;;)
            co_await NextFrame{};
    }
    Routine Fails() {
        // Waiting first makes the exception surface during a later engine step, not inside the
        // StartRoutine call.
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine StopsItself() {
        co_await NextFrame{};
        // The body is still running when it stops itself, so it carries on to the next wait and is
        // not resumed after that.
        StopAllRoutines();
        steps.push_back("after stop");
        co_await NextFrame{};
        steps.push_back("never");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // The engine is declared first because the backend and the component reference below are both
    // built from it.
    Engine engine;
    HeadlessBackend headless{engine};
    Waiter& waiter = engine.Scene().CreateObject("W").AddComponent<Waiter>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOnceAFrame) {
    headless.Step();
    waiter.StartRoutine(waiter.Frames());
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"start"}));
    // These are frames 2, 3 and 4. The routine finishes in frame 3, so the last step adds nothing.
    headless.Step(3);
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"start", "frame 2", "frame 3"}));
}

TEST_F(RoutineTest, GameTimeIsCappedPerFrameWhileRealTimeIsNot) {
    waiter.StartRoutine(waiter.GameSeconds(1.0));
    waiter.StartRoutine(waiter.RealSeconds(1.0));
    headless.StepWithDelta(2.0);  // a long hitch: two real seconds, a third of a game second
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"real"}));
    headless.StepWithDelta(0.3);
    headless.StepWithDelta(0.3);
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"real"})) << "0.93 game seconds so far";
    // About 0.33 + 0.3 + 0.3 + 0.1 gives 1.03 game seconds, just past the one second waited for.
    headless.StepWithDelta(0.1);
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrameAndNestedRoutinesRunFirst) {
    waiter.StartRoutine(waiter.Until());
    waiter.StartRoutine(waiter.Outer());
    headless.Step(2);
    waiter.flag = true;
    // Frames 1 and 2 saw the flag unset, so the condition first holds in frame 3.
    headless.Step();
    EXPECT_EQ(waiter.steps,
              (std::vector<std::string>{"inner start", "inner end", "outer after inner", "until 3"}));
}

TEST_F(RoutineTest, EndsWithItsOwnerDestroyedOrDeactivated) {
    waiter.StartRoutine(waiter.Forever());
    waiter.StartRoutine(waiter.GameSeconds(0.5));
    // Both bodies have already run to their first wait, so both guards exist before any step.
    EXPECT_EQ(waiter.alive, 2);
    waiter.Owner().SetActive(false);
    EXPECT_EQ(waiter.alive, 0) << "deactivation ends the routines and frees them";
    waiter.Owner().SetActive(true);
    waiter.StartRoutine(waiter.Forever());
    engine.Scene().Destroy(waiter.Owner());
    headless.Step();
    // The component is gone after the flush, so the engine's own count is read here instead of
    // waiter.alive.
    EXPECT_EQ(engine.Routines().Count(), 0);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsAloneAndOneMayStopItself) {
    waiter.StartRoutine(waiter.Fails());
    waiter.StartRoutine(waiter.Frames());
    LogCapture log;
    headless.Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in routine of W (Waiter): routine failed"));
    // The surviving routine recorded its start and two frames, so the other one's exception did
    // not disturb it.
    EXPECT_EQ(waiter.steps.size(), 3u);

    waiter.steps.clear();
    waiter.StartRoutine(waiter.StopsItself());
    headless.Step(3);
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"after stop"}));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    waiter.Owner().SetActive(false);
    LogCapture log;
    // An id of 0 means refused. The empty list below also shows that calling Frames() only creates
    // the coroutine; its body waits for StartRoutine.
    EXPECT_EQ(waiter.StartRoutine(waiter.Frames()), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A routine cannot start on the inactive object W"));
    EXPECT_TRUE(waiter.steps.empty());
}

}  // namespace
}  // namespace korv::engine
