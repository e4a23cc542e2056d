/*
 * Drives the UI components through a headless backend: scenes and window templates written as JSON
 * are loaded into a real engine, pointer and keyboard input is fed in, and frames are stepped by
 * hand. Small components defined here are bound to the controls by type and handler name, and log
 * what reaches them, so a test compares the whole log and also catches extra or reordered calls.
 * Painters that record draw calls stand in for a screen where the look matters. Input and changed
 * properties generally need a frame step before their effect can be read. The rich text and canvas
 * scale tests call the parsing, layout and scale functions directly, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/Log.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutDump.h"
#include "engine/Painter.h"
#include "engine/RichText.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace korv::engine {
namespace {

/// A small screen manager: handlers the scene binds, and a back-key watcher like the game's.
struct Screen : Component {
    // The scene JSON refers to the component by this string in its "type" and "component" entries,
    // so the two must stay the same.
    static constexpr std::string_view TYPE_NAME = "Screen";
    // Binds the handler names used in the JSON to methods. Renaming one here without changing the
    // documents breaks the binding, as the link is made by string.
    static void Describe(TypeBuilder& type) {
        type.Handler("Pressed", &Screen::Pressed)
            .Handler("Hide", &Screen::Hide)
            .Handler("Edited", &Screen::Edited)
            .Handler("Ended", &Screen::Ended);
    }
    // One entry per handler call, in the order the calls came. Tests compare the full list, so a
    // handler that runs twice fails as surely as one that does not run.
    std::vector<std::string> calls;
    // The number comes from the binding's "argument" (7, 0 or 9 in the scene), which tells the
    // tests which button was pressed.
    void Pressed(int n) { calls.push_back("Pressed " + std::to_string(n)); }
    void Hide(bool on) { calls.push_back(std::string("Hide ") + (on ? "on" : "off")); }
    void Edited(std::string text) { calls.push_back("Edited " + text); }
    void Ended(std::string text) { calls.push_back("Ended " + text); }

    void Start() override { StartRoutine(WatchBackKey()); }
    // Runs as long as the component does: waits for the back key, then asks the last object tagged
    // "Closable" to close. With no window open the press has no effect.
    Routine WatchBackKey() {
        for (;;) {
            co_await WaitUntil{[this] { return Input().BackKeyDown(); }};
            // The list is taken afresh for each press, since windows come and go between presses.
            // The message name must match the one Window registers.
            auto windows = Scene().FindObjectsWithTag("Closable");
            if (!windows.empty())
                windows.back()->BroadcastMessage("CloseByBackButton");
            // Leaves the frame in which the key went down. Without this the wait could be met
            // again by the same press, and one press would close more than one window.
            co_await NextFrame{};
        }
    }
};

struct Window : Component {
    static constexpr std::string_view TYPE_NAME = "Window";
    static void Describe(TypeBuilder& type) {
        // The back key and an OK button arrive under different names but end in the same method,
        // so both ways of closing behave alike.
        type.Handler("CloseByBackButton", &Window::Close).Handler("OkButton", &Window::Close);
    }
    // Destroys the object the component sits on, which is the window's root, and its children with
    // it. Tests step a frame before they expect their handles to be empty.
    void Close() { Destroy(Owner()); }
};

// One canvas with a control of each kind. Captions and the check mark have raycastTarget off, so
// that a click on them reaches the control beneath. Row9 starts 900 down a content 1000 high, seen
// through a view 200 high, so it is out of sight until the list scrolls. Object references are
// full paths from a root object, so renaming or moving an object means changing them too.
constexpr const char* SCENE = R"({"kind": "scene", "name": "Ui", "objects": [
  {"name": "Manager", "components": [{"type": "Screen"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Button", "rect": {"position": [-400, 0], "size": [300, 100]},
     "components": [{"type": "Image", "color": "#3366FF"},
                    {"type": "Button", "onClick": [{"target": "Manager", "component": "Screen", "handler": "Pressed", "argument": 7}]}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                   "components": [{"type": "Text", "text": "<b>Go</b> <color=#FF0000>now</color>", "raycastTarget": false}]}]},
    {"name": "Hide", "rect": {"position": [0, 0], "size": [60, 60]},
     "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "graphic": "Canvas/Hide/Check",
                    "onValueChanged": [{"target": "Manager", "component": "Screen", "handler": "Hide"}]}],
     "children": [{"name": "Check", "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "Price", "rect": {"position": [400, 0], "size": [300, 80]},
     "components": [{"type": "Image"}, {"type": "InputField", "contentType": "integer", "characterLimit": 6,
                    "textComponent": "Canvas/Price/Value", "placeholder": "Canvas/Price/Hint",
                    "onValueChanged": [{"target": "Manager", "component": "Screen", "handler": "Edited"}],
                    "onEndEdit": [{"target": "Manager", "component": "Screen", "handler": "Ended"}]}],
     "children": [{"name": "Value", "components": [{"type": "Text", "raycastTarget": false}]},
                  {"name": "Hint", "components": [{"type": "Text", "text": "price", "raycastTarget": false}]}]},
    {"name": "Volume", "rect": {"position": [0, 300], "size": [1000, 40]},
     "components": [{"type": "Image"}, {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true,
                    "fillRect": "Canvas/Volume/Fill"}],
     "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
                   "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "List", "rect": {"position": [0, -300], "size": [400, 200]},
     "components": [{"type": "Image"}, {"type": "RectMask"}, {"type": "ScrollRect", "content": "Canvas/List/Content"}],
     "children": [{"name": "Content", "rect": {"size": [400, 1000]}, "children": [
        {"name": "Row0", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0], "size": [0, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Manager", "component": "Screen", "handler": "Pressed", "argument": 0}]}]},
        {"name": "Row9", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 900], "size": [0, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Manager", "component": "Screen", "handler": "Pressed", "argument": 9}]}]}
     ]}]}
  ]}
]})";

// The tag is what the back-key routine searches for, and the sorting order puts the window above
// the scene's canvas. The Blocker is stretched over the whole canvas and takes the clicks meant
// for anything below.
constexpr const char* WINDOW = R"({"kind": "template", "name": "Window", "root":
  {"name": "WindowCanvas", "tag": "Closable", "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "Window"}],
   "children": [{"name": "Blocker", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "components": [{"type": "Image", "color": "#00000080"}]}]}})";

class UiTest : public ::testing::Test {
protected:
    // Component types are registered and both documents added before the load, because the scene
    // names the types. The load goes by the "name" inside the document, "Ui", not by the file name
    // given to Add.
    void SetUp() override {
        engine.Registry().Register<Screen>();
        engine.Registry().Register<Window>();
        engine.Documents().Add(SCENE, "ui.json");
        engine.Documents().Add(WINDOW, "window.json");
        engine.LoadScene("Ui");
        // Lets Start run, so that the back-key routine is waiting, and gives the controls their
        // screen rectangles before a test clicks on them.
        headless.Step(2);
        screen = engine.Scene().FindObjectOfType<Screen>();
    }
    // Shortcut to a component by its object's path. Both lookups are dereferenced unchecked, so
    // the path and the component must exist.
    template <class T>
    T& At(std::string_view path) {
        return *engine.Scene().Find(path)->GetComponent<T>();
    }

    // Declared before the backend, which is built on it and must be destroyed first.
    Engine engine;
    HeadlessBackend headless{engine};
    // Borrowed from the scene, and looked up only after the load has created it.
    Screen* screen = nullptr;
};

TEST_F(UiTest, ClickingAButtonByItsPathRunsItsHandlerOnce) {
    ASSERT_TRUE(headless.Click("Canvas/Button"));
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Pressed 7"}));
    // The second click lands on the same place, but a button that is not interactable must not
    // call its handler, so the log keeps its single entry.
    At<Button>("Canvas/Button").SetInteractable(false);
    headless.Click("Canvas/Button");
    EXPECT_EQ(screen->calls.size(), 1u);
    // A path that matches no object makes Click return false, which lets other tests assert that a
    // click found its target.
    EXPECT_FALSE(headless.Click("Canvas/Nothing"));
}

TEST_F(UiTest, TheTextsThePlayerSeesComeWithoutTheirTags) {
    auto texts = headless.VisibleTexts();
    // The label belongs to the first control of the canvas, so it comes first. Its separately
    // styled runs are joined into one string again.
    EXPECT_EQ(texts.front(), "Go now");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "price"), texts.end())
        << "an empty field shows its placeholder";
}

/// The colour each run of text was last painted in, by its text.
struct TextColors : Painter {
    std::map<std::string, Color> painted;
    void FillRect(const Rect&, const Color&, const Rect&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&, bool, const Rect&) override {}
    void DrawText(std::string_view text, Vec2, float, bool, const Color& color, float, const Color&,
                  const Rect&) override {
        // The view is copied into a string of its own, because the map is read after painting has
        // ended.
        painted[std::string(text)] = color;
    }
};

TEST_F(UiTest, ATextWhoseColourChangesPaintsTheNewColourAndItsTaggedRunsKeepTheirs) {
    const Color red{1, 0, 0, 1};
    // The second colour differs from the first in its alpha alone, so a change of opacity must
    // count as a change. The third has the tag's red with another alpha: "now" must still be
    // painted with alpha 1, not with the alpha of the text around it.
    for (Color color : {Color{0, 0, 1, 1}, Color{0, 0, 1, 0.5f}, Color{1, 0, 0, 0.25f}}) {
        At<Text>("Canvas/Button/Label").SetColor(color);  // "<b>Go</b> <color=#FF0000>now</color>"
        At<Text>("Canvas/Price/Hint").SetColor(color);    // "price"
        headless.Step();
        // A new painter for each colour, so that nothing recorded in an earlier pass can satisfy
        // the checks.
        TextColors colors;
        engine.Layout().Paint(colors);
        EXPECT_EQ(colors.painted["price"], color);
        EXPECT_EQ(colors.painted["Go"], color);
        EXPECT_EQ(colors.painted["now"], red);
    }
}

/// Each run of text as last painted, with whether it was bold.
struct TextRuns : Painter {
    std::map<std::string, bool> bold;
    void FillRect(const Rect&, const Color&, const Rect&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&, bool, const Rect&) override {}
    void DrawText(std::string_view text, Vec2, float, bool isBold, const Color&, float, const Color&,
                  const Rect&) override {
        bold[std::string(text)] = isBold;
    }
};

TEST_F(UiTest, ATextLaidOutAgainWhenItsBoldOrRichTextFlagChanges) {
    // Steps a frame so that the changed flag takes effect, then paints into an empty recorder and
    // returns what was drawn.
    auto painted = [this] {
        headless.Step();
        TextRuns runs;
        engine.Layout().Paint(runs);
        return runs.bold;
    };
    // Switched on and off again, because a layout that is kept after either change would still
    // paint the old weight.
    At<Text>("Canvas/Price/Hint").SetBold(true);
    EXPECT_TRUE(painted()["price"]);
    At<Text>("Canvas/Price/Hint").SetBold(false);
    EXPECT_FALSE(painted()["price"]);
    // Looks for the tag inside each run instead of comparing whole runs, so the result does not
    // depend on where the unparsed label is broken into lines.
    auto tagsShown = [](const std::map<std::string, bool>& runs) {
        return std::any_of(runs.begin(), runs.end(),
                           [](const auto& run) { return run.first.find("<b>") != std::string::npos; });
    };
    // With rich text off the label's markup is ordinary text and must appear as written. Switching
    // it back on must parse the same text again.
    At<Text>("Canvas/Button/Label").SetRichText(false);
    EXPECT_TRUE(tagsShown(painted()));
    At<Text>("Canvas/Button/Label").SetRichText(true);
    EXPECT_FALSE(tagsShown(painted()));
}

/// The rectangles filled with one colour.
struct Fills : Painter {
    // Must be set before painting. The comparison is exact, so the channels have to be the very
    // values the fill is drawn with.
    Color wanted;
    std::vector<Rect> rects;
    void FillRect(const Rect& rect, const Color& color, const Rect&) override {
        if (color == wanted)
            rects.push_back(rect);
    }
    void DrawSprite(const Sprite&, const Rect&, const Color&, bool, const Rect&) override {}
    void DrawText(std::string_view, Vec2, float, bool, const Color&, float, const Color&,
                  const Rect&) override {}
};

TEST_F(UiTest, AControlChosenWithTheKeyboardWearsARingOutsideItsRectangleUntilItIsLeftOrDisabled) {
    auto& button = At<Button>("Canvas/Button");
    // Returns the rectangles filled with the ring's colour in a fresh frame. The first check, made
    // before anything is highlighted, also shows that nothing else in the scene uses that colour.
    auto ring = [this] {
        headless.Step();
        Fills fills;
        fills.wanted = Color{1.0f, 0.86f, 0.35f, 1};
        engine.Layout().Paint(fills);
        return fills.rects;
    };
    EXPECT_TRUE(ring().empty());
    button.SetHighlighted(true);
    // A reference to the rectangle the layout computed, in the same coordinates as the painted
    // fills.
    const Rect& r = button.Owner().GetTransform().screenRect;
    const std::vector<Rect> sides = ring();
    // One rectangle for each side. The count is asserted first because the loop below would pass
    // on an empty list.
    ASSERT_EQ(sides.size(), 4u);
    // Only an overlap with both width and height counts. A side that merely touches the control's
    // edge has an intersection of zero thickness and is allowed.
    for (const Rect& side : sides)
        EXPECT_FALSE(side.Intersect(r).width > 0 && side.Intersect(r).height > 0)
            << "the ring covers the control";
    // Disabling must hide the ring even though the highlight has not been taken away. The button
    // is then enabled again, so that the last check tests the removal of the highlight alone.
    button.SetInteractable(false);
    EXPECT_TRUE(ring().empty());
    button.SetInteractable(true);
    button.SetHighlighted(false);
    EXPECT_TRUE(ring().empty());
}

TEST_F(UiTest, AWindowBlocksWhatLiesUnderItAndTheBackKeyClosesTheLastOne) {
    // Both windows come from one template and share a sorting order, so the back key must tell
    // them apart by their place in the scene.
    GameObject* first = engine.Instantiate("Window");
    GameObject* second = engine.Instantiate("Window");
    headless.Step();
    // The button lies under the blockers, so the click must not reach its handler.
    headless.Click("Canvas/Button");
    EXPECT_TRUE(screen->calls.empty());

    // A handle turns false once its object is destroyed, whereas the raw pointers could no longer
    // be used after that.
    Handle<GameObject> firstHandle(first), secondHandle(second);
    headless.PressKey(Key::Escape);
    headless.Step(2);
    EXPECT_TRUE(firstHandle);
    EXPECT_FALSE(secondHandle) << "only the last window closes";
    headless.ClickAt({10, 10}, MouseButton::Right);  // the right button is the back key too
    headless.Step();
    EXPECT_FALSE(firstHandle);
    // With both windows gone the same click reaches the button, and the log shows that the
    // earlier, blocked click was not delivered late.
    headless.Click("Canvas/Button");
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Pressed 7"}));
}

TEST_F(UiTest, ATogglePassesItsStateAndCanBeSetWithoutNotifying) {
    Toggle& toggle = At<Toggle>("Canvas/Hide");
    // The toggle starts on. Setting it this way must still update the check mark, which the next
    // check reads, but must leave the log empty.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(engine.Scene().Find("Canvas/Hide")->Find("Check")->ActiveSelf());
    EXPECT_TRUE(screen->calls.empty());
    // The click turns the state from off to on, so the handler receives the new state, not the one
    // before the click.
    headless.Click("Canvas/Hide");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Hide on"}));
}

TEST_F(UiTest, ANumericFieldTakesDigitsReplacesOnSelectAndEndsOnReturn) {
    InputField& field = At<InputField>("Canvas/Price");
    // Set silently, as otherwise the log compared at the end would begin with an entry for 500.
    field.SetTextWithoutNotify("500");
    // The click gives focus and selects the whole text, which is why the typing below replaces 500
    // instead of adding to it.
    headless.Click("Canvas/Price");
    EXPECT_TRUE(field.IsFocused());
    // An integer field drops the letters and angle brackets and keeps 1, 2 and 3. The text arrives
    // in one piece, so it causes one change call, with "123".
    headless.TypeText("12a<b>3");
    headless.Step();
    EXPECT_EQ(field.GetText(), "123") << "the first typed text replaces the selected text";
    // Removes the last digit, 123 to 12, and reports that as a second change. Return then ends the
    // edit and takes the focus away.
    headless.PressKey(Key::Backspace);
    headless.Step(2);
    headless.PressKey(Key::Return);
    headless.Step(2);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Edited 123", "Edited 12", "Ended 12"}));
    // The field writes its value to the separate text component named in the scene, which is what
    // the player sees.
    EXPECT_EQ(At<Text>("Canvas/Price/Value").GetText(), "12");
}

TEST_F(UiTest, PressingElsewhereEndsTheEdit) {
    headless.Click("Canvas/Price");
    headless.TypeText("9");
    headless.Step();
    headless.Click("Canvas/Button");
    // The order matters: the edit has to end before the button's handler runs, so that the handler
    // can rely on the finished value.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Edited 9", "Ended 9", "Pressed 7"}));
}

TEST_F(UiTest, ASliderFollowsThePointerInWholeNumbers) {
    const Rect& rect = engine.Scene().Find("Canvas/Volume")->GetTransform().screenRect;
    // 0.72 of the way along a range from 0 to 10 is 7.2, which whole numbers turn into 7. The fill
    // must then end at 7 / 10 = 0.7, following the rounded value and not the pointer.
    headless.ClickAt({rect.x + rect.width * 0.72f, rect.Center().y});
    Slider& slider = At<Slider>("Canvas/Volume");
    EXPECT_EQ(slider.Value(), 7);
    EXPECT_FLOAT_EQ(engine.Scene().Find("Canvas/Volume/Fill")->GetTransform().anchorMax.x, 0.7f);
}

TEST_F(UiTest, AScrollViewScrollsWithTheWheelAndClipsWhatIsOutside) {
    ScrollRect& list = At<ScrollRect>("Canvas/List");
    // Clicks where the row would be. That point is outside the mask, so the row's button must not
    // get the click although its rectangle is there.
    headless.Click("Canvas/List/Content/Row9");
    EXPECT_TRUE(screen->calls.empty()) << "the last row lies below the viewport";
    // The wheel acts on what is under the pointer, so the pointer has to be over the list first.
    headless.MoveMouse(engine.Scene().Find("Canvas/List")->GetTransform().screenRect.Center());
    // Far more than the 800 units the content can travel (1000 high in a view of 200). The
    // position must stop at 0, the lower end, instead of running past it.
    headless.Wheel(-100);
    headless.Step(2);
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 0);
    headless.Click("Canvas/List/Content/Row9");
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Pressed 9"}));
}

TEST(LayoutDumpTest, ControlsScaledToNothingAreNotListed) {
    // A speech balloon hidden at zero scale: its answers have no finite rectangle, the balloon's
    // own button no area.
    Engine engine;
    HeadlessBackend headless{engine};
    engine.Documents().Add(R"({"kind": "scene", "name": "Shop", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Balloon", "rect": {"size": [600, 300], "scale": [0, 0]},
         "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Answer", "rect": {"position": [0, 50], "size": [400, 100]},
                       "components": [{"type": "Image"}, {"type": "Button"}]}]},
        {"name": "Sign", "rect": {"position": [0, 400], "size": [300, 100]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]}]})",
                           "shop.json");
    engine.LoadScene("Shop");
    headless.Step(2);
    LayoutDump dump("unused.json", nullptr);
    // Maps each listed button's path to its entry, so the checks do not depend on the order of the
    // list.
    auto listed = [&] {
        std::map<std::string, Json> paths;
        // Kept in a variable because the loop runs over a part of it. Looping straight over a part
        // of the returned temporary could leave the loop with a destroyed object.
        Json described = dump.Describe(engine);
        for (const Json& b : described["buttons"])
            paths[b["path"].get<std::string>()] = b;
        return paths;
    };
    auto hidden = listed();
    EXPECT_FALSE(hidden.contains("Canvas/Balloon"));
    EXPECT_FALSE(hidden.contains("Canvas/Balloon/Answer"));
    // The sign is an ordinary visible button. Finding it shows that the balloon and its answer are
    // left out for their scale, and not because the list is empty.
    ASSERT_TRUE(hidden.contains("Canvas/Sign"));
    EXPECT_GT(hidden["Canvas/Sign"]["w"].get<long>(), 0);

    // Only the parent's scale is restored. After the next frame the answer has a real rectangle
    // again and both buttons must be listed.
    engine.Scene().Find("Canvas/Balloon")->GetTransform().scale = {1, 1};
    headless.Step();
    auto shown = listed();
    ASSERT_TRUE(shown.contains("Canvas/Balloon/Answer"));
    const Rect& answer = engine.Scene().Find("Canvas/Balloon/Answer")->GetTransform().screenRect;
    // The dump holds whole numbers, so the rectangle is rounded in the same way before comparing.
    EXPECT_EQ(shown["Canvas/Balloon/Answer"]["x"].get<long>(), std::lround(answer.x));
    EXPECT_EQ(shown["Canvas/Balloon/Answer"]["w"].get<long>(), std::lround(answer.width));
    EXPECT_TRUE(shown.contains("Canvas/Balloon"));
}

TEST(CanvasTest, ACanvasWhoseOrderChangesIsDrawnInItsNewPlaceAndTiesKeepTheScenesOrder) {
    Engine engine;
    HeadlessBackend headless{engine};
    // Builds a root canvas whose only child is an image stretched over all of it. A ray through
    // any point on the screen then hits the cover of whichever canvas is on top.
    auto canvas = [&](const std::string& name) -> Canvas& {
        GameObject& root = engine.Scene().CreateObject(name);
        Canvas& c = root.AddComponent<Canvas>();
        GameObject& cover = root.AddChild("Cover");
        cover.GetTransform().anchorMin = {0, 0};
        cover.GetTransform().anchorMax = {1, 1};
        cover.AddComponent<Image>();
        return c;
    };
    Canvas& first = canvas("First");
    canvas("Second");
    // Steps a frame so that a new order is applied, then names the canvas on top: the ray hits the
    // cover, whose parent is the canvas object.
    auto top = [&] {
        headless.Step();
        return engine.Layout().Raycast({10, 10})->Parent()->Name();
    };
    // Both canvases still have the same order, so the one created later is drawn on top.
    EXPECT_EQ(top(), "Second");
    first.SetSortingOrder(1);
    EXPECT_EQ(top(), "First");
    // Equal again, so the scene's order must decide once more. If the tie were settled by the
    // previous drawing order, "First" would stay on top.
    first.SetSortingOrder(0);
    EXPECT_EQ(top(), "Second");
}

TEST(CanvasTest, ScaleFollowsWidthHeightOrAMix) {
    // Match 0 follows the width and match 1 the height: a 2560x1080 screen gives 2560 / 1920 = 4/3
    // in the first case and 1080 / 1080 = 1 in the second. With 3840x2160 both ratios are 2, so
    // the mix is 2 as well.
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {{{1920, 1080}, 0, 1},
                 {{3840, 2160}, 0.5f, 2},
                 {{2560, 1080}, 0, 4.f / 3},
                 {{2560, 1080}, 1, 1},
                 {{1280, 1024}, 1, 1024.f / 1080}};
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactor(c.screen, Canvas::REFERENCE_RESOLUTION, c.match), c.scale, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(RichTextTest, TagsStyleRunsAndAnythingElseStaysText) {
    // The style for text outside any tag. A tag replaces just the property it names, and closing
    // it brings back the value from before.
    TextRun base{"", false, Color{}, 20};
    auto runs =
        RichText::Parse("a<b>b<color=#24B32A>c</color></b><size=40>d</size></i><color=red>e", base, true);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].bold);
    // The hex form includes the alpha, so the six digits of the tag come back with FF added.
    EXPECT_EQ(runs[2].color.ToHex(), "#24B32AFF");
    // The colour tag is nested in the bold one, so its run keeps the bold of the outer tag.
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[3].size, 40);
    EXPECT_EQ(runs[4].text, "</i><color=red>e") << "unknown and malformed tags are shown as written";
    EXPECT_EQ(RichText::Plain("<b>5</b> <size=10>$</size>"), "5 $");
}

TEST(RichTextTest, OnlyLtAndAmpAreEntitiesSoTypedTextCannotOpenATag) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Entities are decoded once: "&amp;lt;" becomes "&lt;" and is not decoded again to "<". Other
    // entities, a lone ampersand and an unfinished "&l" stay as typed.
    const Case cases[] = {
        {"&lt;b>Bob&lt;/b>", "<b>Bob</b>"},
        {"R&amp;D &amp;lt;", "R&D &lt;"},
        {"&gt; &quot; &#60; & &l", "&gt; &quot; &#60; & &l"},
        {"<b>&lt;3</b>", "<3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Plain(c.text), c.shown) << c.text;
    // The real tag makes the run bold, while the decoded "<b>" inside it stays text. Tags must
    // therefore be recognised before entities are decoded, or typed text could style itself.
    auto runs = RichText::Parse("<b>&lt;b></b>", TextRun{}, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].text, "<b>");
    EXPECT_EQ(RichText::Parse("&lt;", TextRun{}, false)[0].text, "&lt;")
        << "plain text shows entities as written";
}

TEST(RichTextTest, LinesWrapAtSpacesAndBreak) {
    ApproximateFontMetrics metrics;  // 0.55 per character at size 1
    auto runs = RichText::Parse("one two three\nfour", TextRun{"", false, Color{}, 10}, true);
    // At size 10 a character is 5.5 wide. "one two" takes 7 x 5.5 = 38.5 and fits into 45, but
    // with " three" it would take 71.5, so the line breaks there and drops the space. The newline
    // forces the last break.
    auto lines = RichText::Layout(runs, 45, metrics);
    // A line can consist of several runs, so their texts are joined before comparing.
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& run : line.runs)
            text += run.run.text;
        texts.push_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"one two", "three", "four"}));
}

/// Reads the keys and text the way a screen's update does, to see what a focused field keeps.
struct KeyReader : Component {
    static constexpr std::string_view TYPE_NAME = "KeyReader";
    std::vector<std::string> seen;
    // Runs each frame and records only what the input still offers it. A key or text that a
    // focused field has kept for itself leaves no entry.
    void Update() override {
        if (Input().GetKeyDown(Key::Return))
            seen.push_back("Return");
        if (!Input().TypedText().empty())
            seen.push_back("typed " + Input().TypedText());
    }
};

// The canvas carries an image of its own besides its controls. The credits text starts with a
// height of 10, far too little for its ten lines, so the scroll view has to enlarge it.
constexpr const char* FORM = R"({"kind": "scene", "name": "Form", "objects": [
  {"name": "Reader", "components": [{"type": "KeyReader"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "Image", "color": "#202020"}], "children": [
    {"name": "Count", "rect": {"position": [0, -300], "size": [300, 80]},
     "components": [{"type": "Image"}, {"type": "InputField", "contentType": "digits", "textComponent": "Canvas/Count/Value"}],
     "children": [{"name": "Value", "components": [{"type": "Text", "raycastTarget": false}]}]},
    {"name": "Credits", "rect": {"position": [0, 100], "size": [600, 300]},
     "components": [{"type": "Image"}, {"type": "RectMask"},
                    {"type": "ScrollRect", "content": "Canvas/Credits/Text", "fitContentToText": true}],
     "children": [{"name": "Text", "rect": {"size": [600, 10]},
                   "components": [{"type": "Text", "text": "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten", "fontSize": 40}]}]}
  ]}
]})";

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Registry().Register<KeyReader>();
        // The form itself has no window, but the template added by the modal test uses this type.
        engine.Registry().Register<Window>();
        engine.Documents().Add(FORM, "form.json");
        engine.LoadScene("Form");
        headless.Step(2);
        reader = engine.Scene().FindObjectOfType<KeyReader>();
    }

    Engine engine;
    HeadlessBackend headless{engine};
    KeyReader* reader = nullptr;
};

TEST_F(FormTest, AFocusedDigitsFieldKeepsItsKeysAndTakesNoSign) {
    headless.Click("Canvas/Count");
    // A digits field drops the letter and also the minus sign, so "-4a2" becomes 42.
    headless.TypeText("-4a2");
    headless.Step();
    headless.PressKey(Key::Return);
    headless.Step(2);
    EXPECT_EQ(engine.Scene().Find("Canvas/Count")->GetComponent<InputField>()->GetText(), "42");
    EXPECT_TRUE(reader->seen.empty()) << "the field kept the text and the Return that ended it";
    // The field lost its focus with the first Return. This second one must reach the reader, and
    // exactly once.
    headless.PressKey(Key::Return);
    headless.Step(2);
    EXPECT_EQ(reader->seen, std::vector<std::string>{"Return"}) << "without focus the key goes through";
}

TEST_F(FormTest, ACanvasRootGraphicLiesUnderItsControlsAndAWindowIsModalWhileOpen) {
    engine.Documents().Add(R"({"kind": "template", "name": "Ask", "root":
      {"name": "Ask", "components": [{"type": "Canvas", "sortingOrder": 5, "modal": true}, {"type": "Window"},
                                     {"type": "Image", "color": "#00000080"}],
       "children": [{"name": "Blocker", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                     "components": [{"type": "Image", "color": "#00000000"}]},
                    {"name": "OkButton", "rect": {"size": [200, 80]},
                     "components": [{"type": "Image"}, {"type": "Button",
                                    "onClick": [{"target": "", "component": "Window", "handler": "OkButton"}]}]}]}})",
                           "ask.json");
    // The state before the window opens, so that the later true can only come from the modal
    // canvas.
    EXPECT_FALSE(engine.Events().ModalWindowOpen());
    Handle<GameObject> window(engine.Instantiate("Ask"));
    headless.Step();
    EXPECT_TRUE(engine.Events().ModalWindowOpen());
    // The root's image, the transparent blocker and the button all cover this point. The button
    // comes last among the children and must be the one hit.
    ASSERT_TRUE(headless.Click("Ask/OkButton"));
    headless.Step();
    EXPECT_FALSE(window) << "the root's own graphic did not take the button's click";
    EXPECT_FALSE(engine.Events().ModalWindowOpen());
}

TEST_F(FormTest, AWindowTemplateWithoutItsBlockerIsRefused) {
    // Two ways to lack a blocker: a first child that is something else, and one with the right
    // name whose image lets clicks pass through.
    for (const char* firstChild : {R"({"name": "Title", "components": [{"type": "Text"}]})",
                                   R"({"name": "Blocker", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                                       "components": [{"type": "Image", "raycastTarget": false}]})"}) {
        std::string text = std::string(R"({"kind": "template", "name": "Bare", "root": {"name": "Bare",
            "components": [{"type": "Canvas"}], "children": [)") +
                           firstChild + "]}}";
        try {
            // The refusal must come when the document is added, before anything can be
            // instantiated from it.
            engine.Documents().Add(text, "bare.json");
            // Records a failure without leaving the loop, so the other case is still tried.
            ADD_FAILURE() << "accepted " << firstChild;
        } catch (const DocumentError& e) {
            // Checks the reason as well, since a document refused for some other mistake would
            // also throw.
            EXPECT_NE(std::string(e.what()).find("blocker"), std::string::npos) << e.what();
        }
    }
}

TEST_F(FormTest, AScrollViewFitsItsContentToTheText) {
    const Text& text = *engine.Scene().Find("Canvas/Credits/Text")->GetComponent<Text>();
    // Measured at 600, the width the text has in the scene. Another width could wrap the lines
    // differently and give another height.
    float preferred = text.PreferredHeight(engine.Metrics(), 600);
    EXPECT_GT(preferred, 300) << "ten lines of 40 overflow the view";
    EXPECT_FLOAT_EQ(engine.Scene().Find("Canvas/Credits/Text")->GetTransform().size.y, preferred);
}

}  // namespace
}  // namespace korv::engine
