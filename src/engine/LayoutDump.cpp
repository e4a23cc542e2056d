/*
 * Turns each laid-out frame into a JSON text and saves it once it stops changing. AfterFrame
 * builds the text through Describe and compares it with the previous frame's; Write then puts it
 * on disk. Describe reads the layout items and scene roots without keeping anything, while
 * `pending_`, `stableFrames_` and `written_` carry the state from frame to frame.
 */
#include "engine/LayoutDump.h"

#include <cmath>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/InputField.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace korv::engine {

namespace {

/// The control on the object and its kind, or none.
std::pair<const Selectable*, const char*> ControlOf(const GameObject& object) {
    // The first enabled kind in this order wins, so an object with an enabled button and toggle
    // counts as a button; a disabled one is passed over for the next.
    if (auto* c = object.GetComponent<Button>(); c && c->IsActiveAndEnabled())
        return {c, "button"};
    if (auto* c = object.GetComponent<Toggle>(); c && c->IsActiveAndEnabled())
        return {c, "toggle"};
    if (auto* c = object.GetComponent<Slider>(); c && c->IsActiveAndEnabled())
        return {c, "slider"};
    if (auto* c = object.GetComponent<InputField>(); c && c->IsActiveAndEnabled())
        return {c, "input"};
    return {nullptr, nullptr};
}

/// A control scaled to nothing (a balloon popped out) has no area, and what lies under it no
/// finite rectangle at all: nothing there can be seen or pressed.
bool Pressable(const Rect& r) {
    return r.Finite() && !r.Empty();
}

std::string LabelOf(const GameObject& object) {
    if (auto* text = object.GetComponentInChildren<Text>())
        return text->VisibleText();
    return "";
}

}  // namespace

LayoutDump::LayoutDump(std::filesystem::path file, LanguageSource language)
    : file_(std::move(file)), language_(std::move(language)) {}

Json LayoutDump::Describe(Engine& engine) const {
    Json buttons = Json::array();
    std::set<const GameObject*> seen;
    const auto& items = engine.Layout().Items();
    // Walking backwards puts the last item first, and `seen` keeps an object that owns several
    // items to one entry, at its topmost place.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const GameObject* object = it->owner;
        if (!object->ActiveInHierarchy() || object->PendingDestroy() || !seen.insert(object).second)
            continue;
        auto [control, kind] = ControlOf(*object);
        const Rect& r = object->GetTransform().screenRect;
        if (!control || !Pressable(r))
            continue;
        Json entry = {{"path", object->Path()},     {"kind", kind},
                      {"label", LabelOf(*object)},  {"x", std::lround(r.x)},
                      {"y", std::lround(r.y)},      {"w", std::lround(r.width)},
                      {"h", std::lround(r.height)}, {"interactable", control->Interactable()}};
        if (control->Highlighted())
            entry["chosen"] = true;
        if (auto* toggle = dynamic_cast<const Toggle*>(control))
            entry["value"] = toggle->IsOn();
        else if (auto* slider = dynamic_cast<const Slider*>(control))
            entry["value"] = slider->Value();
        buttons.push_back(std::move(entry));
    }
    Json windows = Json::array();
    // A root has no parent, so its own active flag decides.
    for (const auto& root : engine.Scene().Roots())
        if (auto* canvas = root->GetComponent<Canvas>();
            canvas && canvas->Modal() && root->ActiveSelf() && !root->PendingDestroy())
            windows.push_back(root->Path());
    Vec2 screen = engine.ScreenSize();
    Json dump = Json::object();
    dump["scene"] = engine.ActiveSceneName();
    dump["language"] = language_ ? language_() : "";
    dump["window"] = {std::lround(screen.x), std::lround(screen.y)};
    dump["windows"] = windows;
    dump["buttons"] = buttons;
    return dump;
}

void LayoutDump::AfterFrame(Engine& engine) {
    std::string text = Describe(engine).dump(1);
    if (text != pending_) {
        pending_ = std::move(text);
        // A change restarts the count: the text is written on the tenth further frame that
        // matches, the eleventh with the same text.
        stableFrames_ = 0;
        return;
    }
    // The equality allows one attempt per still stretch; after a failure the text is tried again
    // only once the layout has changed and settled anew.
    if (++stableFrames_ == SETTLE_FRAMES && pending_ != written_ && Write(pending_))
        written_ = pending_;
}

bool LayoutDump::Write(const std::string& text) const {
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        // The block closes the stream before the rename, which some platforms refuse for an open
        // file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        // A failed open also leaves the stream in error, so this one test covers opening and
        // writing.
        if (!out.flush()) {
            EngineLog::Error("The layout dump cannot be written to " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file_, error);
    if (error)
        EngineLog::Error("The layout dump cannot replace " + file_.string() + ": " + error.message());
    return !error;
}

}  // namespace korv::engine
