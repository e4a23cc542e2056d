/*
 * Builds small object trees and checks how the scene finds, orders, destroys and keeps them.
 * Lookups and reordering act at once, while destruction has two stages: the object stops being
 * found immediately, but its memory lasts until the next engine step. Plain references therefore
 * go stale after that step, and the tests use handles or fresh lookups from then on. Two small
 * components record what the engine calls on them, one counting destructions and one noting
 * whether it won the claim to be the single instance.
 */
#include <gtest/gtest.h>

#include "data/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Image.h"
#include "engine/SingleInstance.h"
#include "engine/Text.h"

namespace korv::engine {
namespace {

struct Marker : Component {
    static constexpr std::string_view TYPE_NAME = "Marker";
    // Shared by every Marker in the process, so a test that reads it has to reset it first.
    static inline int destroyedTotal = 0;
    void OnDestroy() override { ++destroyedTotal; }
};

struct Manager : Component {
    static constexpr std::string_view TYPE_NAME = "Manager";
    bool kept = false;
    // Awake has run by the time AddComponent returns, since a test reads the result without
    // stepping the engine.
    void Awake() override { kept = SingleInstance<Manager>::Claim(*this, true); }
};

class SceneGraphTest : public ::testing::Test {
protected:
    Engine engine;
    HeadlessBackend headless{engine};
    SceneGraph& scene = engine.Scene();
};

TEST_F(SceneGraphTest, FindsByNameChildPathTagAndType) {
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& window = canvas.AddChild("GenericWindow");
    GameObject& title = window.AddChild("Title");
    title.AddComponent<Marker>();
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    // This second Title is active itself but sits under an inactive root, so a scene lookup by
    // that name has to pass over it.
    hidden.AddChild("Title");

    EXPECT_EQ(scene.Find("Title"), &title);
    // The path may begin at any depth: GenericWindow is not a root here.
    EXPECT_EQ(scene.Find("GenericWindow/Title"), &title);
    EXPECT_EQ(canvas.Find("GenericWindow/Title"), &title);
    EXPECT_EQ(canvas.Find("GenericWindow/Missing"), nullptr);
    EXPECT_EQ(scene.Find("Hidden"), nullptr) << "scene lookups see active objects only";
    EXPECT_NE(hidden.Find("Title"), nullptr) << "child paths see inactive children";

    EXPECT_EQ(scene.FindObjectOfType<Marker>(), title.GetComponent<Marker>());
    EXPECT_EQ(canvas.GetComponentInChildren<Marker>(), title.GetComponent<Marker>());
    // The search upwards begins with the object itself. It does not look down, so the window gets
    // nothing from its child.
    EXPECT_EQ(title.GetComponentInParent<Marker>(), title.GetComponent<Marker>());
    EXPECT_EQ(window.GetComponentInParent<Marker>(), nullptr);
}

// Lookups by a base class find every class derived from it, and what one class answers is not
// taken for another's; each is asked twice, since the answers are kept.
TEST_F(SceneGraphTest, FindsComponentsByTheClassesTheyDeriveFrom) {
    GameObject& picture = scene.CreateObject("Picture");
    Image& image = picture.AddComponent<Image>();
    GameObject& label = scene.CreateObject("Label");
    Text& text = label.AddComponent<Text>();
    GameObject& button = scene.CreateObject("Button");
    Button& press = button.AddComponent<Button>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(label.GetComponent<Graphic>(), &text);
        EXPECT_EQ(picture.GetComponent<Graphic>(), &image);
        // A lookup that finds nothing is repeated in the second round too, so a remembered miss
        // must stay a miss.
        EXPECT_EQ(button.GetComponent<Graphic>(), nullptr);
        EXPECT_EQ(label.GetComponent<Text>(), &text);
        EXPECT_EQ(picture.GetComponent<Text>(), nullptr);
        EXPECT_EQ(button.GetComponent<Selectable>(), &press);
        // The result has to be the button's PointerTarget base, whose address may differ from that
        // of the Button itself.
        EXPECT_EQ(button.GetComponent<PointerTarget>(), static_cast<PointerTarget*>(&press));
        EXPECT_EQ(picture.GetComponent<PointerTarget>(), nullptr);
    }
}

TEST_F(SceneGraphTest, SiblingOrderCanChangeAndDecidesWhatIsDrawnOnTop) {
    GameObject& table = scene.CreateObject("Table");
    for (const char* name : {"A", "B", "C"})
        table.AddChild(name);
    auto order = [&table] {
        std::string names;
        for (const auto& child : table.Children())
            names += child->Name();
        return names;
    };
    table.Find("C")->SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    // The index counts places after the object has been taken out: without C the row is AB, and
    // inserting at 1 gives ACB.
    table.Find("C")->SetSiblingIndex(1);
    EXPECT_EQ(order(), "ACB");
    table.Find("A")->SetAsLastSibling();
    EXPECT_EQ(order(), "CBA");
    table.Find("B")->SetSiblingIndex(99);
    EXPECT_EQ(order(), "CAB") << "a place past the end is the last one";
    EXPECT_EQ(table.Find("A")->SiblingIndex(), 1);
}

TEST_F(SceneGraphTest, TaggedObjectsComeInCreationOrderAndOnlyWhenActive) {
    GameObject& first = scene.CreateObject("First");
    GameObject& holder = scene.CreateObject("Holder");
    GameObject& second = holder.AddChild("Second");
    GameObject& third = scene.CreateObject("Third");
    GameObject& off = scene.CreateObject("Off");
    // A later object made deeper in an earlier root still lists after the earlier ones.
    GameObject& fourth = first.AddChild("Fourth");
    for (GameObject* o : {&first, &second, &third, &off, &fourth})
        o->SetTag("Closable");
    off.SetActive(false);

    // Walking the tree would give First, Fourth, Second, Third. Creation order puts Fourth last,
    // and Off is left out as inactive.
    EXPECT_EQ(scene.FindObjectsWithTag("Closable"),
              (std::vector<GameObject*>{&first, &second, &third, &fourth}));
}

TEST_F(SceneGraphTest, DestructionWaitsForTheFlushAndHandlesSeeItGone) {
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = parent.AddChild("Child");
    child.AddComponent<Marker>();
    // Handles are needed because the references above dangle once the flush has run.
    Handle<GameObject> parentHandle(&parent), childHandle(&child);
    Marker::destroyedTotal = 0;

    scene.Destroy(parent);
    EXPECT_TRUE(parentHandle) << "still there until the frame's flush";
    EXPECT_EQ(scene.Find("Parent"), nullptr) << "but no longer found";
    headless.Step();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    // The marker sits on the child, so destroying the parent takes its children along and calls
    // OnDestroy once for it.
    EXPECT_EQ(Marker::destroyedTotal, 1);
    EXPECT_THROW(parentHandle->Name(), MissingObjectError);
}

TEST_F(SceneGraphTest, UnloadKeepsObjectsKeptAcrossLoads) {
    GameObject& kept = scene.CreateObject("Kept");
    // Marking a child is enough to keep its whole tree, including the root above it.
    scene.KeepAcrossLoads(kept.AddChild("Inner"));
    scene.CreateObject("SceneOnly");
    scene.UnloadScene();
    // No step is run first: unlike Destroy, unloading changes the list of roots before it returns.
    ASSERT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Roots()[0]->Name(), "Kept");
}

TEST_F(SceneGraphTest, SecondSingleInstanceDestroysItsOwnObject) {
    Manager& first = scene.CreateObject("ManagerA").AddComponent<Manager>();
    Manager& second = scene.CreateObject("ManagerB").AddComponent<Manager>();
    EXPECT_TRUE(first.kept);
    // This has to be read before the step, which frees the second manager with its object.
    EXPECT_FALSE(second.kept);
    headless.Step();
    EXPECT_EQ(scene.Find("ManagerB"), nullptr);
    EXPECT_EQ(SingleInstance<Manager>::Instance(), &first);
    EXPECT_TRUE(first.Owner().KeptAcrossLoads());
}

}  // namespace
}  // namespace korv::engine
