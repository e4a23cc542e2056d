#pragma once

#include "engine/Selectable.h"

namespace korv::engine {

/// A vertical scroll bar: `value` 1 at the top, 0 at the bottom; `size` is the handle's share
/// of the track. Dragging moves the handle and calls `onValueChanged`.
class Scrollbar : public Selectable {
public:
    static constexpr std::string_view TYPE_NAME = "Scrollbar";
    static void Describe(TypeBuilder& type);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);
    BoundEvent& OnValueChanged() { return onValueChanged_; }

    bool TakesDrag() const override { return TakesPress(); }
    void OnPointerDown(Vec2 screen) override;
    void OnDrag(Vec2 screen, Vec2 delta) override;

protected:
    void Awake() override;

private:
    void Place();

    float value_ = 1;
    float size_ = 0.2f;
    Handle<GameObject> handleRect_;
    BoundEvent onValueChanged_;
};

}  // namespace korv::engine
