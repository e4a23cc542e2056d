#pragma once

#include "engine/Selectable.h"

namespace korv::engine {

/// A value between a minimum and a maximum chosen by pressing or dragging along the slider,
/// left to right. The fill stretches to the value and the handle sits on it; a change calls
/// `onValueChanged` with the value.
class Slider : public Selectable {
public:
    static constexpr std::string_view TYPE_NAME = "Slider";
    static void Describe(TypeBuilder& type);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    float NormalizedValue() const;
    BoundEvent& OnValueChanged() { return onValueChanged_; }

    bool TakesDrag() const override { return TakesPress(); }
    void OnPointerDown(Vec2 screen) override;
    void OnDrag(Vec2 screen, Vec2 delta) override;

protected:
    void Awake() override;

private:
    float Clamp(float value) const;
    void SetFromPointer(Vec2 screen);
    void Place();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Handle<GameObject> fillRect_;
    Handle<GameObject> handleRect_;
    BoundEvent onValueChanged_;
};

}  // namespace korv::engine
