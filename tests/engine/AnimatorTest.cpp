/*
 * Runs an animator through a small JSON controller and checks its states, hooks, clip tracks and
 * clip events frame by frame. The fixture registers the hook and component types, adds the
 * documents, makes a figure from its template and runs one frame to enter the start state. Hooks
 * and event handlers append to one shared list, which the tests compare in order. The last test
 * needs no figure: it checks which controllers and which uses of them are refused when a document
 * is added.
 */
#include <gtest/gtest.h>

#include "data/Log.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/HeadlessBackend.h"

namespace korv::engine {
namespace {

using data::LogCapture;
using data::LogLevel;

// Shared at namespace scope because the engine creates the hook, so a test has no object of its
// own to ask. SetUp empties it between tests.
std::vector<std::string> seen;

/// Like the day director's phase hooks: reads a second flag on entering its state.
struct PhaseHook : StateHook {
    static constexpr std::string_view TYPE_NAME = "PhaseHook";
    // The flag is read on entry and not when it is set, so "loaded" appears only if both flags
    // were in place before the transition ran.
    void OnStateEnter(Animator& animator) override {
        seen.push_back(std::string("enter ") + (animator.GetBool("Load") ? "loaded" : "fresh"));
    }
    void OnStateExit(Animator&) override { seen.push_back("exit"); }
};

struct Flash : Graphic {
    static constexpr std::string_view TYPE_NAME = "Flash";
    // The base class describes itself first, so what Graphic declares stays available next to
    // these handlers. The names are the ones the clips' events call.
    static void Describe(TypeBuilder& type) {
        Graphic::Describe(type);
        type.Handler("Popped", &Flash::Popped).Handler("Mark", &Flash::Mark);
    }
    // The frame number in the entry lets a test check the exact frame in which the event ran.
    void Popped() { seen.push_back("Popped at " + std::to_string(Time().FrameCount())); }
    void Mark(int n) { seen.push_back("Mark " + std::to_string(n)); }
};

// A key is a pair of time and value, and a path is relative to the animated object, with "" for
// the object itself. The "*" transition can be taken from whatever state is current, and
// "exitTime" 1 leaves Shown once its clip has run its full length.
constexpr const char* CONTROLLER = R"({
  "kind": "controller", "name": "Phases",
  "parameters": {"StartDay": "bool", "Load": "bool", "IsIn": "bool", "popIn": "trigger"},
  "clips": {
    "PopIn": {"length": 1.0, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 0], [1, 2]]},
        {"path": "Child", "property": "position.x", "keys": [[0, 10], [0.5, 20]]},
        {"path": "", "property": "alpha", "keys": [[0, 0], [1, 1]]},
        {"path": "Child", "property": "active", "keys": [[0, 1], [0.5, 0]]}],
      "events": [{"time": 0.5, "handler": "Popped"}]},
    "Blink": {"length": 0.25, "loop": true, "events": [{"time": 0, "handler": "Mark", "argument": 7}]}
  },
  "states": {
    "Idle": {},
    "StartDay": {"hooks": [{"type": "PhaseHook"}]},
    "Shown": {"clip": "PopIn", "hooks": [{"type": "SetBool", "parameter": "IsIn", "value": true},
                                        {"type": "SetBool", "parameter": "IsIn", "value": false, "on": "exit"}]},
    "Blinking": {"clip": "Blink"}
  },
  "start": "Idle",
  "transitions": [
    {"from": "*", "to": "StartDay", "when": [{"parameter": "StartDay"}]},
    {"from": "Idle", "to": "Shown", "when": [{"parameter": "popIn"}]},
    {"from": "Shown", "to": "Blinking", "exitTime": 1}
  ]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        // The types come before the documents that name them, and the controller before the
        // template that uses it, because names are checked as each document is added.
        engine.Registry().RegisterHook<PhaseHook>();
        engine.Registry().Register<Flash>();
        engine.Documents().Add(CONTROLLER, "phases.json");
        engine.Documents().Add(R"({"kind": "template", "name": "Figure", "root": {"name": "Figure",
            "components": [{"type": "Flash"}, {"type": "Animator", "controller": "Phases"}],
            "children": [{"name": "Child"}]}})",
                               "figure.json");
        figure = engine.Instantiate("Figure");
        animator = figure->GetComponent<Animator>();
        headless.Step();  // enters Idle
    }

    Engine engine;
    // An eighth of a second has an exact binary value, so the clip times 0.25, 0.5 and 1.0 are met
    // without rounding.
    HeadlessBackend headless{engine, 0.125};
    GameObject* figure = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TwoFlagsSetInOneCallAreBothSeenByTheHook) {
    animator->SetBool("StartDay", true);
    animator->SetBool("Load", true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "nothing moves inside SetBool";
    EXPECT_TRUE(seen.empty());
    headless.Step();
    EXPECT_EQ(animator->CurrentStateName(), "StartDay");
    EXPECT_EQ(seen, (std::vector<std::string>{"enter loaded"}));
    // StartDay is still true during these three frames, so the transition's condition keeps
    // holding; a second entry would add another line.
    headless.Step(3);
    EXPECT_EQ(seen.size(), 1u) << "an any-state transition does not re-enter the state it is in";
}

TEST_F(AnimatorTest, ClipsTweenTheirTracksAndCallTheirEventsAtTheMarkedTime) {
    animator->SetTrigger("popIn");
    headless.Step();  // enters Shown at clip time 0
    GameObject* child = figure->Find("Child");
    EXPECT_TRUE(animator->GetBool("IsIn"));
    EXPECT_FLOAT_EQ(figure->GetTransform().scale.x, 0);
    EXPECT_FLOAT_EQ(child->GetTransform().position.x, 10);
    // A quarter of the way the scale is 2 * 0.25 = 0.5 and alpha is 0.25. The child is halfway to
    // its key at 0.5, so it stands at 10 + 10 * 0.5 = 15. The "active" track does not blend: it
    // keeps its first value until the next key.
    headless.Step(2);  // 0.25
    EXPECT_FLOAT_EQ(figure->GetTransform().scale.y, 0.5f);
    EXPECT_FLOAT_EQ(child->GetTransform().position.x, 15);
    EXPECT_FLOAT_EQ(figure->GetComponent<Flash>()->GetColor().a, 0.25f);
    EXPECT_TRUE(child->ActiveSelf());
    // The event ran in frame 6: one frame in SetUp, one to enter Shown, two to 0.25 and two more
    // to 0.5.
    headless.Step(2);  // 0.5
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"Popped at 6"}));
    headless.Step(4);  // 1.0: the exit time is reached, the next frame leaves
    headless.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Blinking");
    EXPECT_FALSE(animator->GetBool("IsIn")) << "the exit hook cleared it";
}

TEST_F(AnimatorTest, ALoopingClipCallsItsEventEveryCycle) {
    animator->SetTrigger("popIn");
    // The first frame enters Shown at clip time 0, eight more bring the clip to 1.0 and the tenth
    // takes the exit transition.
    headless.Step(10);  // Shown, then Blinking entered at the tenth frame
    ASSERT_EQ(animator->CurrentStateName(), "Blinking");
    // Drops the "Popped" entry and anything Blink reported on being entered, so only the cycles
    // that follow are counted.
    seen.clear();
    headless.Step(4);  // half a second: two cycles of a quarter
    EXPECT_EQ(seen, (std::vector<std::string>{"Mark 7", "Mark 7"}));
}

TEST_F(AnimatorTest, UnknownParametersAreLogged) {
    LogCapture log;
    // The parameter exists but is a trigger; asking for it as a bool is reported in the same way
    // as a name that does not exist.
    animator->SetBool("popIn", true);
    animator->SetTrigger("Nope");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetBool: the animator of Figure has no bool parameter popIn"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "SetTrigger: the animator of Figure has no trigger parameter Nope"));
}

TEST(AnimatorDocumentTest, ControllersAndTheirUseAreCheckedWhenLoaded) {
    Engine engine;
    // A hook of an unregistered type and, below, a SetBool hook on a parameter the controller does
    // not declare are both refused as the document is added, before any animator uses it.
    EXPECT_THROW(engine.Documents().Add(
                     R"({"kind": "controller", "name": "C", "states": {"A": {"hooks": [{"type": "Nope"}]}}})",
                     "c.json"),
                 DocumentError);
    EXPECT_THROW(
        engine.Documents().Add(
            R"({"kind": "controller", "name": "C", "states": {"A": {"hooks": [{"type": "SetBool", "parameter": "X"}]}}})",
            "c.json"),
        DocumentError);
    // Accepted on its own: a controller does not know which object will play it, so whether
    // "Popped" reaches a handler is checked only when a template joins the two.
    engine.Documents().Add(
        R"({"kind": "controller", "name": "C", "parameters": {}, "clips": {"K": {"length": 1,
        "events": [{"time": 0.5, "handler": "Popped"}]}}, "states": {"A": {"clip": "K"}}})",
        "c.json");
    try {
        engine.Documents().Add(R"({"kind": "template", "name": "T", "root": {"name": "T", "components": [
            {"type": "Animator", "controller": "C"}]}})",
                               "t.json");
        FAIL();
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "animation event Popped of clip 'K' of controller 'C' reaches no handler"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace korv::engine
