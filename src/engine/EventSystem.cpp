#include "engine/EventSystem.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/ExceptionBarrier.h"
#include "engine/PointerTarget.h"

namespace korv::engine {

namespace {

PointerTarget* AsTarget(Component* component) {
    return dynamic_cast<PointerTarget*>(component);
}

}  // namespace

template <class Wants>
Component* EventSystem::FindTarget(GameObject* hit, Wants wants) const {
    for (GameObject* o = hit; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (PointerTarget* target = AsTarget(c.get());
                target && c->IsActiveAndEnabled() && wants(*target))
                return c.get();
    return nullptr;
}

void EventSystem::Dispatch(Component* target, const char* what,
                           const std::function<void(PointerTarget&)>& call) {
    if (!target)
        return;
    ExceptionBarrier::Run([&] { return std::string(what) + " of " + target->DebugName(); },
                          [&] { call(*AsTarget(target)); });
}

GameObject* EventSystem::ObjectUnderPointer() const {
    const DrawList& layout = engine_.Layout();
    return layout.Raycast(engine_.Input().MousePosition());
}

GameObject* EventSystem::TopModalWindow() const {
    GameObject* top = nullptr;
    int topOrder = 0;
    for (const auto& root : engine_.Scene().Roots())
        if (auto* canvas = root->GetComponent<Canvas>();
            canvas && canvas->Modal() && canvas->IsActiveAndEnabled() && !root->PendingDestroy() &&
            (!top || canvas->SortingOrder() >= topOrder)) {
            top = root.get();
            topOrder = canvas->SortingOrder();
        }
    return top;
}

void EventSystem::SetSelected(Component* component) {
    if (selected_.Get() == component)
        return;
    Component* previous = selected_.Get();
    selected_ = component;
    Dispatch(previous, "OnDeselect", [](PointerTarget& t) { t.OnDeselect(); });
    Dispatch(component, "OnSelect", [](PointerTarget& t) { t.OnSelect(); });
}

void EventSystem::Process() {
    engine_.RefreshLayoutIfStale();
    const InputState& input = engine_.Input();
    Vec2 p = input.MousePosition();

    if (input.GetMouseButtonDown(MouseButton::Left)) {
        GameObject* hit = ObjectUnderPointer();
        Component* focus = FindTarget(hit, [](PointerTarget& t) { return t.TakesFocus(); });
        SetSelected(focus);
        pressed_ = FindTarget(hit, [](PointerTarget& t) { return t.TakesPress(); });
        dragged_ = FindTarget(hit, [](PointerTarget& t) { return t.TakesDrag(); });
        pressPosition_ = lastPosition_ = p;
        dragging_ = false;
        Dispatch(pressed_.Get(), "OnPointerDown", [p](PointerTarget& t) { t.OnPointerDown(p); });
    }

    if (input.GetMouseButton(MouseButton::Left) && dragged_ && !(p == lastPosition_)) {
        if (!dragging_ && std::hypot(p.x - pressPosition_.x, p.y - pressPosition_.y) > DRAG_THRESHOLD) {
            dragging_ = true;
            // A drag that starts on a button inside a scroll view scrolls and is no click.
            if (pressed_.Get() != dragged_.Get()) {
                Dispatch(pressed_.Get(), "OnPointerUp", [p](PointerTarget& t) { t.OnPointerUp(p); });
                pressed_ = {};
            }
        }
        Vec2 delta = p - lastPosition_;
        if (dragging_ || pressed_.Get() == dragged_.Get())
            Dispatch(dragged_.Get(), "OnDrag", [p, delta](PointerTarget& t) { t.OnDrag(p, delta); });
    }

    if (input.GetMouseButtonUp(MouseButton::Left)) {
        if (Component* pressed = pressed_.Get()) {
            Dispatch(pressed, "OnPointerUp", [p](PointerTarget& t) { t.OnPointerUp(p); });
            if (FindTarget(ObjectUnderPointer(), [](PointerTarget& t) { return t.TakesPress(); }) == pressed)
                Dispatch(pressed, "OnPointerClick", [p](PointerTarget& t) { t.OnPointerClick(p); });
        }
        pressed_ = dragged_ = {};
        dragging_ = false;
    }

    if (input.WheelDelta() != 0) {
        float steps = input.WheelDelta();
        Dispatch(FindTarget(ObjectUnderPointer(), [](PointerTarget& t) { return t.TakesScroll(); }),
                 "OnScroll", [steps](PointerTarget& t) { t.OnScroll(steps); });
    }

    if (Component* focused = selected_.Get()) {
        InputState& keys = engine_.Input();
        if (!input.TypedText().empty()) {
            std::string text = input.TypedText();
            Dispatch(focused, "OnTextInput", [&text](PointerTarget& t) { t.OnTextInput(text); });
            keys.ConsumeTypedText();
        }
        // The digits typed into the field are its own: no number key answers under it.
        for (int digit = 1; digit <= 9; ++digit)
            keys.ConsumeKey(DigitKey(digit));
        for (Key key : {Key::Backspace, Key::Delete, Key::Return})
            if (input.GetKeyDown(key) && selected_) {
                Dispatch(selected_.Get(), "OnEditKey",
                         [key](PointerTarget& t) { t.OnEditKey(static_cast<int>(key)); });
                keys.ConsumeKey(key);
            }
    }
    lastPosition_ = p;
}

}  // namespace korv::engine
