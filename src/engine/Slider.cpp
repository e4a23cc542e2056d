/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle object.
 * Pointer input becomes a fraction of the slider's screen width, then a value, and goes through
 * SetValue, which clamps, places and only then notifies.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace korv::engine {

void Slider::Describe(TypeBuilder& type) {
    Selectable::Describe(type);
    type.Property("minValue", &Slider::min_)
        .Property("maxValue", &Slider::max_)
        .Property("value", &Slider::value_)
        .Property("wholeNumbers", &Slider::wholeNumbers_)
        .Property("fillRect", &Slider::fillRect_)
        .Property("handleRect", &Slider::handleRect_)
        .Property("onValueChanged", &Slider::onValueChanged_);
}

void Slider::Awake() {
    Selectable::Awake();
    // The value property is bound straight to the field, so nothing has clamped it before this.
    value_ = Clamp(value_);
    Place();
}

float Slider::Clamp(float value) const {
    // std::clamp needs its bounds in order, while min_ may be the larger one: from 10 down to 0,
    // the value 2 stays 2 and normalizes to 0.8.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping: setting 5 on a 0 to 1 slider already at 1 calls no listener.
    if (value_ != before)
        onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    Place();
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::OnPointerDown(Vec2 screen) {
    Selectable::OnPointerDown(screen);
    if (TakesPress())
        SetFromPointer(screen);
}

void Slider::OnDrag(Vec2 screen, Vec2) {
    if (TakesPress())
        SetFromPointer(screen);
}

void Slider::SetFromPointer(Vec2 screen) {
    const Rect& rect = Owner().GetTransform().screenRect;
    if (rect.width <= 0)
        return;
    float t = std::clamp((screen.x - rect.x) / rect.width, 0.f, 1.f);
    // With x 100 and width 200, a press at 150 gives t 0.25; on a range of 0 to 10 that is 2.5, or
    // 3 with whole numbers.
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::Place() {
    float t = NormalizedValue();
    if (GameObject* fill = fillRect_.Get()) {
        fill->GetTransform().anchorMin.x = 0;
        fill->GetTransform().anchorMax.x = t;
    }
    if (GameObject* handle = handleRect_.Get())
        handle->GetTransform().anchorMin.x = handle->GetTransform().anchorMax.x = t;
}

}  // namespace korv::engine
