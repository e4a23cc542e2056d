/*
 * Adds scenes and templates written as JSON to an engine, builds objects from them, and checks
 * both the results and the error messages. The fixture registers the component types first,
 * because documents are checked against them. Problems show up in two stages: malformed structure
 * and names that lead nowhere are refused when the document is added, while a value that does not
 * fit its property is found only when the objects are built. Either way a DocumentError names the
 * document, and usually the object as well.
 */
#include <gtest/gtest.h>

#include "data/Log.h"
#include "engine/BoundEvent.h"
#include "engine/DocumentBuilder.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/SingleInstance.h"

namespace korv::engine {
namespace {

using data::LogCapture;
using data::LogLevel;

// Carries one property of each kind the documents use: number, text, colour, object handle,
// component handle and event.
struct Panel : Component {
    static constexpr std::string_view TYPE_NAME = "Panel";
    // These strings are the keys and handler names the JSON must use; a misspelt one is an error
    // and not a silent default.
    static void Describe(TypeBuilder& type) {
        type.Property("count", &Panel::count)
            .Property("label", &Panel::label)
            .Property("tint", &Panel::tint)
            .Property("partner", &Panel::partner)
            .Property("partnerPanel", &Panel::partnerPanel)
            .Property("onPoke", &Panel::onPoke)
            .Handler("Pressed", &Panel::Pressed)
            .Handler("Named", &Panel::Named)
            .Handler("Plain", &Panel::Plain);
    }
    int count = 0;
    std::string label;
    Color tint;
    Handle<GameObject> partner;
    // Written in the document as a path to an object, just like partner, but resolved to the Panel
    // found on that object.
    Handle<Panel> partnerPanel;
    BoundEvent onPoke;
    bool partnerSeenAtAwake = false;
    std::vector<std::string> calls;

    // Keeps what Awake could see, because by the time a test looks, the reference would be
    // resolved in either case.
    void Awake() override { partnerSeenAtAwake = static_cast<bool>(partner); }
    void Pressed(int n) { calls.push_back("Pressed " + std::to_string(n)); }
    void Named(std::string s) { calls.push_back("Named " + s); }
    void Plain() { calls.push_back("Plain"); }
};

// Looks up a scene object by name, one by path and a child of its own.
struct Finder : Component {
    static constexpr std::string_view TYPE_NAME = "Finder";
    static void Describe(TypeBuilder& type) {
        // These lines only declare the lookups, so that a document can be checked for them.
        // FindsInScene accepts a name or path found anywhere in the scene, FindsChild only
        // something below the component's own object.
        type.FindsInScene("Title").FindsInScene("Body/Title").FindsChild("Label");
    }
};

struct Keeper : Component {
    static constexpr std::string_view TYPE_NAME = "Keeper";
    // The first Keeper to wake holds the claim and is kept across scene loads; a later one removes
    // itself.
    void Awake() override { SingleInstance<Keeper>::Claim(*this, true); }
};

// Left refers to Right, which comes after it in the document, so references can be resolved only
// once all objects exist. The three bindings of onPoke cover a fixed argument, an argument passed
// on from the event and a handler that takes none.
constexpr const char* SCENE = R"({
  "kind": "scene", "name": "First",
  "objects": [
    {"name": "Manager", "components": [{"type": "Keeper"}]},
    {"name": "Canvas", "children": [
      {"name": "Left", "components": [{"type": "Panel", "count": 3, "label": "left", "tint": "#FF000080",
         "partner": "Canvas/Right", "partnerPanel": "Canvas/Right",
         "onPoke": [{"target": "Canvas/Right", "component": "Panel", "handler": "Pressed", "argument": 2},
                    {"target": "Canvas/Right", "component": "Panel", "handler": "Named"},
                    {"target": "Canvas/Right", "component": "Panel", "handler": "Plain"}]}]},
      {"name": "Right", "tag": "Closable", "active": true, "components": [{"type": "Panel"}]}
    ]}
  ]})";

// Has a Manager of its own, so that loading it after First brings a second Keeper face to face
// with the one that was kept.
constexpr const char* SECOND = R"({"kind": "scene", "name": "Second", "objects": [
    {"name": "Manager", "components": [{"type": "Keeper"}]}, {"name": "Only"}]})";

// The partner path starts below the template's root, so it does not include WindowCanvas.
constexpr const char* WINDOW = R"({"kind": "template", "name": "Window", "root":
    {"name": "WindowCanvas", "components": [{"type": "Panel", "partner": "Body/Title"}],
     "children": [{"name": "Body", "children": [{"name": "Title"}]}]}})";

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Registry().Register<Panel>();
        engine.Registry().Register<Keeper>();
        engine.Registry().Register<Finder>();
        engine.AddSceneLoadedListener([this](const std::string& name) { loaded.push_back(name); });
    }
    // The path must lead to an object with a Panel, as neither step is checked for null.
    Panel& PanelAt(std::string_view path) { return *engine.Scene().Find(path)->GetComponent<Panel>(); }

    Engine engine;
    HeadlessBackend headless{engine};
    std::vector<std::string> loaded;
};

TEST_F(DocumentTest, ASceneLoadsByNameWithItsValuesReferencesAndBindings) {
    engine.Documents().Add(SCENE, "first.json");
    engine.LoadScene("First");
    headless.Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"First"}));
    EXPECT_EQ(engine.ActiveSceneName(), "First");

    Panel& left = PanelAt("Canvas/Left");
    Panel& right = PanelAt("Canvas/Right");
    EXPECT_EQ(left.count, 3);
    EXPECT_EQ(left.label, "left");
    EXPECT_EQ(left.tint.ToHex(), "#FF000080");
    // One path, two results: the first handle holds the object Right and the second the Panel on
    // it.
    EXPECT_EQ(left.partner.Get(), &right.Owner());
    EXPECT_EQ(left.partnerPanel.Get(), &right);
    EXPECT_TRUE(left.partnerSeenAtAwake) << "references resolve before any component wakes";
    EXPECT_EQ(engine.Scene().FindObjectsWithTag("Closable"), (std::vector<GameObject*>{&right.Owner()}));

    std::vector<std::string> heard;
    // A listener added in code hears the event alongside the bindings from the document.
    // ArgumentToString puts text in quotes, hence the quotes in the expected value.
    left.onPoke.AddListener([&](const Argument& value) { heard.push_back(ArgumentToString(value)); });
    // Pressed gets the 2 fixed in the document and not the text passed here; Named has no fixed
    // argument and receives the text; Plain runs without one.
    left.onPoke.Invoke(std::string("dynamic"));
    EXPECT_EQ(right.calls, (std::vector<std::string>{"Pressed 2", "Named dynamic", "Plain"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"\"dynamic\""}));
}

TEST_F(DocumentTest, ALoadReplacesTheSceneButKeepsWhatIsKept) {
    engine.Documents().Add(SCENE, "first.json");
    engine.Documents().Add(SECOND, "second.json");
    engine.LoadScene("First");
    headless.Step();
    // Remembered so that the check after the second load can tell the kept object from a new one
    // with the same name.
    GameObject* manager = engine.Scene().Find("Manager");
    engine.LoadScene("Second");
    headless.Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(engine.Scene().Find("Canvas"), nullptr);
    EXPECT_NE(engine.Scene().Find("Only"), nullptr);
    EXPECT_EQ(engine.Scene().FindObjectsOfType<Keeper>().size(), 1u)
        << "the new scene's copy destroyed itself";
    EXPECT_EQ(engine.Scene().Find("Manager"), manager);

    LogCapture log;
    // A scene no document describes is logged during the call itself, with no frame run and
    // nothing thrown.
    engine.LoadScene("Third");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The scene Third cannot be loaded"));
}

TEST_F(DocumentTest, TemplatesInstantiateAsOftenAsAskedUnderAParent) {
    engine.Documents().Add(WINDOW, "window.json");
    GameObject& holder = engine.Scene().CreateObject("Holder");
    GameObject* first = engine.Instantiate("Window", &holder);
    GameObject* second = engine.Instantiate("Window");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Parent(), &holder);
    // Each copy's reference must lead to the Title in its own tree; a path resolved against the
    // wrong copy would still find an object, but not this one.
    EXPECT_EQ(first->GetComponent<Panel>()->partner.Get(), first->Find("Body/Title"));
    EXPECT_EQ(second->GetComponent<Panel>()->partner.Get(), second->Find("Body/Title"));
    LogCapture log;
    // An unknown template name gives null and a logged error, while a faulty document throws.
    EXPECT_EQ(engine.Instantiate("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No template named Nope"));
}

TEST_F(DocumentTest, AScenePlacesATemplateRenamedAndMovedAndNamesAMissingOne) {
    engine.Documents().Add(WINDOW, "window.json");
    // The placement's name replaces WindowCanvas, its rect moves the copy, and "active" switches
    // off the second copy without touching the first.
    engine.Documents().Add(
        R"({"kind": "scene", "name": "Placed", "objects": [{"name": "Canvas", "children": [
            {"name": "Left", "template": "Window", "rect": {"position": [10, 20]}},
            {"name": "Right", "template": "Window", "active": false}]}]})",
        "placed.json");
    engine.LoadScene("Placed");
    engine.RunFrame(0.016);
    GameObject* left = engine.Scene().Find("Canvas/Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->GetTransform().position.x, 10);
    // The path inside the template still starts at the placed copy, although that copy now sits
    // below Canvas under another name.
    EXPECT_EQ(left->GetComponent<Panel>()->partner.Get(), left->Find("Body/Title"));
    EXPECT_FALSE(engine.Scene().Find("Canvas")->Find("Right")->ActiveSelf());

    // Adding the scene succeeds although its template is unknown; the missing name is reported
    // only when the scene is built.
    const Document& missing = engine.Documents().Add(
        R"({"kind": "scene", "name": "Missing", "objects": [{"name": "M", "template": "Nope"}]})",
        "missing.json");
    EXPECT_THROW(DocumentBuilder(engine, missing).Build(), DocumentError);
}

TEST_F(DocumentTest, AValueThatDoesNotFitLeavesNothingBehind) {
    // The document is accepted because the name count is known; that a text does not fit an int is
    // found only when the value is set.
    const Document& bad = engine.Documents().Add(
        R"({"kind": "template", "name": "Bad", "root": {"name": "B", "components": [{"type": "Panel", "count": "x"}]}})",
        "bad.json");
    try {
        engine.Instantiate(bad);
        FAIL() << "expected a DocumentError";
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("template 'Bad' (bad.json), object B, Panel.count"),
                  std::string::npos)
            << e.what();
    }
    // The object B had already been begun when its component failed, so an empty root list shows
    // that it was taken away again.
    EXPECT_TRUE(engine.Scene().Roots().empty());
}

// The component list is inserted into an otherwise valid template, and expected is the part of the
// message that tells this mistake from the others.
struct BadDocument {
    const char* components;
    const char* expected;
};

TEST_F(DocumentTest, NamesThatResolveToNothingFailAtLoadWithDocumentAndName) {
    // The mistakes are, in order, an unknown component type, property, object path, handler and
    // target component, then an argument of the wrong type and one for a handler that takes none.
    // A target of "" is the object the path starts from, here the template's root.
    const BadDocument cases[] = {
        {R"([{"type": "Pannel"}])", "unknown component type \"Pannel\""},
        {R"([{"type": "Panel", "colour": "#FFFFFF"}])", "Panel.colour: no such property"},
        {R"([{"type": "Panel", "partner": "Nowhere"}])", "no object at path \"Nowhere\""},
        {R"([{"type": "Panel", "onPoke": [{"target": "", "component": "Panel", "handler": "Presed"}]}])",
         "Panel has no handler Presed"},
        {R"([{"type": "Panel", "onPoke": [{"target": "", "component": "Keeper", "handler": "Plain"}]}])",
         "no component Keeper on \"\""},
        {R"([{"type": "Panel", "onPoke": [{"target": "", "component": "Panel", "handler": "Pressed", "argument": "x"}]}])",
         "Pressed takes an int, not \"x\""},
        {R"([{"type": "Panel", "onPoke": [{"target": "", "component": "Panel", "handler": "Plain", "argument": 1}]}])",
         "Plain takes no argument, not 1"},
    };
    int n = 0;
    for (const BadDocument& c : cases) {
        // A number in each name keeps the documents apart: the first case is Bad0 in Bad0.json,
        // and its message must mention both.
        std::string name = "Bad" + std::to_string(n++);
        std::string text = R"({"kind": "template", "name": ")" + name +
                           R"(", "root": {"name": "R", "components": )" + c.components + "}}";
        try {
            // The add alone has to throw, before anything is instantiated.
            engine.Documents().Add(text, name + ".json");
            ADD_FAILURE() << "accepted " << c.components;
        } catch (const DocumentError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("template '" + name + "' (" + name + ".json)"), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
        // A refused document must not remain available under its name.
        EXPECT_EQ(engine.Documents().Find(DocumentKind::Template, name), nullptr);
    }
}

TEST_F(DocumentTest, ANameTheCodeLooksUpMustBeInTheDocument) {
    struct Case {
        const char* kind;
        const char* objects;
        const char* error;  // nullptr: accepted
    };
    // The first scene satisfies all three lookups, with "Body/Title" found below Canvas. In the
    // second, Body and Title both exist but side by side, so the path fails. In the third, Label
    // exists as an object of the scene but not as a child of F.
    const Case cases[] = {
        {"scene",
         R"([{"name": "F", "components": [{"type": "Finder"}], "children": [{"name": "Label"}]},
             {"name": "Canvas", "children": [{"name": "Body", "children": [{"name": "Title"}]}]}])",
         nullptr},
        {"scene",
         R"([{"name": "F", "components": [{"type": "Finder"}], "children": [{"name": "Label"}]},
             {"name": "Body"}, {"name": "Title"}])",
         "object \"F\", Finder: looks up \"Body/Title\", which the scene does not hold"},
        {"scene",
         R"([{"name": "F", "components": [{"type": "Finder"}]},
             {"name": "Body", "children": [{"name": "Title"}]}, {"name": "Label"}])",
         "object \"F\", Finder: looks up the child \"Label\", which the object does not hold"},
        // A template meets its scene only once made: only its own children are checked.
        {"template", R"({"name": "F", "components": [{"type": "Finder"}], "children": [{"name": "Label"}]})",
         nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Lookups" + std::to_string(n++);
        const bool scene = std::string(c.kind) == "scene";
        // A scene holds a list under "objects" and a template a single tree under "root", so the
        // key depends on the kind.
        const std::string text = R"({"kind": ")" + std::string(c.kind) + R"(", "name": ")" + name + "\", " +
                                 (scene ? "\"objects\": " : "\"root\": ") + c.objects + "}";
        try {
            engine.Documents().Add(text, name + ".json");
            // Reached only when the document was accepted, which is right just for the cases that
            // expect no error.
            EXPECT_EQ(c.error, nullptr) << name << " accepted";
        } catch (const DocumentError& e) {
            // Has to stop the test here, because the search below cannot take a null pointer.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST_F(DocumentTest, AValueThatDoesNotFitDeepInATreeNamesItsObjectByTheWholePath) {
    // Added first, since the third case places it when its own template is built.
    engine.Documents().Add(R"({"kind": "template", "name": "Leaf", "root": {"name": "L"}})", "leaf.json");
    // The expected path runs from the parent P through the template's root R down to the object. A
    // placed template appears under the name given by its placement, so the third case says Placed
    // and not L.
    struct Case {
        const char* children;
        const char* expected;
    } cases[] = {
        {R"([{"name": "C", "children": [{"name": "D", "components": [{"type": "Panel", "count": "x"}]}]}])",
         "object P/R/C/D, Panel.count"},
        {R"([{"name": "C", "children": [{"name": "D", "rect": {"size": "x"}}]}])", "object P/R/C/D, rect"},
        {R"([{"name": "Placed", "template": "Leaf", "rect": {"position": "x"}}])", "object P/R/Placed, rect"},
    };
    // Gives the tree a parent outside the document; its name at the front of the path shows that
    // the path is the one in the scene.
    GameObject& parent = engine.Scene().CreateObject("P");
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Deep" + std::to_string(n++);
        const std::string text = R"({"kind": "template", "name": ")" + name +
                                 R"(", "root": {"name": "R", "children": )" + c.children + "}}";
        try {
            // Adding passes, as only the values are wrong; Instantiate throws, and it alone knows
            // the parent P.
            engine.Instantiate(engine.Documents().Add(text, name + ".json"), &parent);
            ADD_FAILURE() << "accepted " << c.children;
        } catch (const DocumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// A value of the wrong JSON kind used to escape as a raw JSON exception naming no document.
TEST_F(DocumentTest, MalformedValuesFailWithTheDocumentAndTheObject) {
    // Paths in these messages are relative to the document's root, so "" is R itself and "C" its
    // child. The number 1e400 is beyond the range of a double and fails as JSON, before any object
    // can be named. In the fourth case both values are wrong and the tag is reported first.
    struct Case {
        const char* root;
        const char* expected;
    } cases[] = {
        {R"({"name": "R", "components": [{"type": "Panel", "count": 1e400}]})", "is not valid JSON"},
        {R"({"name": "R", "components": [{"type": 5}]})", "object \"\": a component needs a \"type\" text"},
        {R"({"name": "R", "rect": 5})", "object \"\": \"rect\" must be an object"},
        {R"({"name": "R", "tag": 1, "active": "yes"})", "object \"\": \"tag\" must be a text"},
        {R"({"name": "R", "children": [{"name": "C", "active": "yes"}]})",
         "object \"C\": \"active\" must be true or false"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Malformed" + std::to_string(n++);
        const std::string text = R"({"kind": "template", "name": ")" + name + R"(", "root": )" + c.root + "}";
        try {
            engine.Documents().Add(text, name + ".json");
            ADD_FAILURE() << "accepted " << c.root;
        } catch (const DocumentError& e) {
            const std::string message = e.what();
            // The file name must appear even when the text could not be parsed and the template's
            // own name is therefore unknown.
            EXPECT_NE(message.find(name + ".json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    // Unlike 1e400, 1e30 is a valid JSON number that a double can hold, so the document is
    // accepted. It lies far outside the range of an int, so setting count must throw and not store
    // a converted value.
    const Document& huge = engine.Documents().Add(
        R"({"kind": "template", "name": "Huge", "root": {"name": "H", "components": [{"type": "Panel", "count": 1e30}]}})",
        "huge.json");
    try {
        engine.Instantiate(huge);
        ADD_FAILURE() << "a count of 1e30 was taken";
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("(huge.json), object H, Panel.count: the number"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace korv::engine
