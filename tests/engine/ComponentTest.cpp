/*
 * Checks when the engine calls a component's lifecycle methods, handlers and delayed calls, and
 * what it logs when one of them cannot be reached or throws. Small components write what happens
 * to them into a shared journal, prefixed with the name of their object. A test builds a few
 * objects, runs frames through the headless backend and compares the journal or counts its
 * entries. Where only later behaviour matters, the journal is cleared after the set-up.
 */
#include <gtest/gtest.h>

#include "data/Log.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

namespace korv::engine {
namespace {

using data::LogCapture;
using data::LogLevel;

// Outlives the fixtures and the components, so entries written during destruction can still be
// read; SetUp clears it for each test.
std::vector<std::string> journal;

struct Recorder : Component {
    static constexpr std::string_view TYPE_NAME = "Recorder";
    // The handlers cover the argument shapes the tests send: none, int, text and float.
    static void Describe(TypeBuilder& type) {
        type.Handler("Ping", &Recorder::Ping)
            .Handler("Tick", &Recorder::Tick)
            .Handler("Count", &Recorder::Count)
            .Handler("Say", &Recorder::Say)
            .Handler("Scale", &Recorder::Scale);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    void Tick() { Note("Tick"); }
    void Count(int n) { Note("Count " + std::to_string(n)); }
    void Say(std::string text) { Note("Say " + text); }
    // Written as tenths in a whole number, so 2 becomes "Scale 20" and no decimal formatting gets
    // into the comparison.
    void Scale(float f) { Note("Scale " + std::to_string(static_cast<int>(f * 10))); }
    void Note(const std::string& what) { journal.push_back(Owner().Name() + "." + what); }
};

struct Thrower : Component {
    static constexpr std::string_view TYPE_NAME = "Thrower";
    void Update() override { throw std::runtime_error("broken on purpose"); }
};

struct Spawner : Component {
    static constexpr std::string_view TYPE_NAME = "Spawner";
    void Update() override {
        // Limited to the first frame, so exactly one object is made, and it is made in the middle
        // of an update pass.
        if (Time().FrameCount() == 1)
            Owner().AddChild("Spawned").AddComponent<Recorder>();
    }
};

// Overrides LateUpdate alone, which makes it the counterpart of Recorder, which has an Update and
// no LateUpdate.
struct LateRecorder : Component {
    static constexpr std::string_view TYPE_NAME = "LateRecorder";
    void LateUpdate() override { journal.push_back(Owner().Name() + ".LateUpdate"); }
};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Engine engine;
    HeadlessBackend headless{engine};
    SceneGraph& scene = engine.Scene();
};

TEST_F(ComponentTest, LifecycleRunsInOrderAndFollowsTheActiveFlag) {
    GameObject& object = scene.CreateObject("A");
    object.AddComponent<Recorder>();
    headless.Step(2);
    // Switching off and on again runs OnDisable and OnEnable at once, with no second Awake or
    // Start.
    object.SetActive(false);
    object.SetActive(true);
    // Destruction waits for the frame: the expected journal has one more Update before the final
    // OnDisable and OnDestroy.
    scene.Destroy(object);
    headless.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update",
                                                 "A.OnDisable", "A.OnEnable", "A.Update", "A.OnDisable",
                                                 "A.OnDestroy"}));
}

TEST_F(ComponentTest, ObjectsMadeDuringAFrameStartInTheNextAndInactiveOnesNeverWake) {
    scene.CreateObject("S").AddComponent<Spawner>();
    GameObject& sleeper = scene.CreateObject("Sleeper");
    // Switched off before the component is added, since on an active object the component would
    // wake.
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>();
    headless.Step();
    // The new object wakes and is enabled in the frame that makes it, but its Start and first
    // Update wait for the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"Spawned.Awake", "Spawned.OnEnable"}));
    headless.Step();
    EXPECT_EQ(journal.back(), "Spawned.Update");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Sleeper.Awake"), 0);
}

TEST_F(ComponentTest, AClassThatLeavesAnUpdateEmptyIsLeftOutOfThatPassOnly) {
    scene.CreateObject("L").AddComponent<LateRecorder>();
    scene.CreateObject("U").AddComponent<Recorder>();
    headless.Step(3);
    // Asked after three frames, by which time the engine has learned from running them which
    // passes each class leaves empty.
    EXPECT_FALSE(ComponentType::Of<LateRecorder>().MayUpdate());
    EXPECT_TRUE(ComponentType::Of<LateRecorder>().MayLateUpdate());
    EXPECT_FALSE(ComponentType::Of<Recorder>().MayLateUpdate());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "L.LateUpdate"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "U.Update"), 3);
    // A component made after its class was found out still runs what the class does.
    scene.CreateObject("L2").AddComponent<LateRecorder>();
    // Two more frames give the new object 2 calls and bring the first one from 3 to 5.
    headless.Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "L2.LateUpdate"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "L.LateUpdate"), 5);
}

TEST_F(ComponentTest, MessagesReachHandlersByNameWithTheirArgument) {
    GameObject& root = scene.CreateObject("Root");
    root.AddComponent<Recorder>();
    GameObject& child = root.AddChild("Child");
    child.AddComponent<Recorder>();
    GameObject& off = root.AddChild("Off");
    off.AddComponent<Recorder>();
    // Its component has already woken, so the broadcast passes it over for being inactive and not
    // for being unready.
    off.SetActive(false);
    journal.clear();

    // The result is the number of components reached: one on Root alone, and two when Root and
    // Child both hear the broadcast.
    EXPECT_EQ(root.SendMessage("Count", 3), 1);
    EXPECT_EQ(root.BroadcastMessage("Say", std::string("hi")), 2) << "inactive children are left out";
    root.SendMessage("Scale", 2);  // an int serves a float handler
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Root.Count 3", "Root.Say hi", "Child.Say hi", "Root.Scale 20"}));
}

TEST_F(ComponentTest, UnknownNamesAndWrongArgumentsAreLoggedNotDropped) {
    GameObject& root = scene.CreateObject("Root");
    Recorder& recorder = root.AddComponent<Recorder>();
    LogCapture log;
    EXPECT_EQ(root.SendMessage("Missing"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage Missing has no receiver on Root"));
    // A known handler with an argument of the wrong type is not run: Call returns false and logs
    // the type it wanted.
    EXPECT_FALSE(recorder.Call("Count", std::string("three")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Handler Count takes an int"));
    // Reported at the moment of the call, not a second later when the delay would have run out.
    recorder.Invoke("Nope", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invoke of unknown handler Nope on Root (Recorder)"));
}

TEST_F(ComponentTest, DelayedCallsRunOnGameTimeAndStopWhenCancelledOrOwnerGoes) {
    GameObject& object = scene.CreateObject("A");
    Recorder& recorder = object.AddComponent<Recorder>();
    headless.Step();
    journal.clear();
    recorder.Invoke("Ping", 0.5f);
    // First after 0.1 seconds, then every 0.2. The 0.55 seconds stepped below take in 0.1, 0.3 and
    // 0.5, while the next call would be due at 0.7.
    recorder.InvokeRepeating("Tick", 0.1f, 0.2f);
    EXPECT_TRUE(recorder.IsInvoking("Ping"));
    headless.StepFor(0.55);
    auto count = [](const char* what) { return std::count(journal.begin(), journal.end(), what); };
    EXPECT_EQ(count("A.Ping"), 1);
    EXPECT_FALSE(recorder.IsInvoking("Ping"));
    EXPECT_EQ(count("A.Tick"), 3) << "at 0.1, 0.3 and 0.5 seconds";
    recorder.CancelInvoke("Tick");
    headless.StepFor(0.5);
    EXPECT_EQ(count("A.Tick"), 3);
    // Started again so that the destruction of the owner, and not the cancel above, is what must
    // stop it this time.
    recorder.InvokeRepeating("Tick", 0.1f, 0.1f);
    scene.Destroy(object);
    headless.StepFor(0.5);
    EXPECT_EQ(count("A.Tick"), 3);
}

TEST_F(ComponentTest, ZeroDelayCallRunsLaterInTheSameFrame) {
    Recorder& recorder = scene.CreateObject("A").AddComponent<Recorder>();
    headless.Step();
    journal.clear();
    recorder.Invoke("Ping", 0);
    // The call is due at once but runs after the frame's Update, as the journal's order shows.
    headless.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "A.Ping"}));
}

TEST_F(ComponentTest, AnExceptionIsLoggedWithItsStackAndTheFrameGoesOn) {
    // Made before Good, so its exception comes up while Good still has its Update ahead.
    scene.CreateObject("Bad").AddComponent<Thrower>();
    scene.CreateObject("Good").AddComponent<Recorder>();
    LogCapture log;
    headless.Step(2);
    auto lines = log.Lines();
    // Two frames give at least two errors, so a component that throws is still updated in the next
    // frame.
    ASSERT_GE(log.Count(LogLevel::Error), 2);
    EXPECT_NE(lines[0].message.find("Exception in Update of Bad (Thrower): broken on purpose"),
              std::string::npos);
    EXPECT_NE(lines[0].message.find("\n  at "), std::string::npos) << "the stack follows";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Good.Update"), 2);
}

}  // namespace
}  // namespace korv::engine
