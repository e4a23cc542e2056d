/*
 * Turns a pointer position on the track into a value from 0 to 1, with 1 at the top, and shows
 * value and size through the handle's vertical anchors. Each setter clamps and places the handle
 * again, but only SetValue notifies listeners.
 */
#include "engine/Scrollbar.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace korv::engine {

void Scrollbar::Describe(TypeBuilder& type) {
    Selectable::Describe(type);
    type.Property("value", &Scrollbar::value_)
        .Property("size", &Scrollbar::size_)
        .Property("handleRect", &Scrollbar::handleRect_)
        .Property("onValueChanged", &Scrollbar::onValueChanged_);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    Place();
}

void Scrollbar::SetValue(float value) {
    // Compared after clamping, so setting 1.5 on a bar already at 1 notifies nobody.
    float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before)
        onValueChanged_.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    Place();
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.f, 1.f);
    Place();
}

void Scrollbar::OnPointerDown(Vec2 screen) {
    Selectable::OnPointerDown(screen);
    // A press counts as a drag without movement, so the handle jumps to the pointer.
    OnDrag(screen, {});
}

void Scrollbar::OnDrag(Vec2 screen, Vec2) {
    const Rect& track = Owner().GetTransform().screenRect;
    // On a track 200 high with size 0.25, travel is 150; a pointer 100 below the top puts the
    // handle's top at 75, giving value 0.5. A full-size handle has no travel and is left alone.
    float travel = track.height * (1 - size_);
    if (!TakesPress() || travel <= 0)
        return;
    // The handle's centre follows the pointer.
    float top = screen.y - track.y - track.height * size_ / 2;
    SetValue(1 - top / travel);
}

void Scrollbar::Place() {
    GameObject* handle = handleRect_.Get();
    if (!handle)
        return;
    Transform& t = handle->GetTransform();
    // A fraction of the track: value 0.5 and size 0.25 span 0.375 to 0.625.
    float top = (1 - value_) * (1 - size_);
    t.anchorMin.y = top;
    t.anchorMax.y = top + size_;
}

}  // namespace korv::engine
