#pragma once

#include "engine/Selectable.h"

namespace korv::engine {

/// An on/off switch: a click flips it and calls `onValueChanged` with the new state. Its
/// `graphic` (the check mark) shows while it is on.
class Toggle : public Selectable {
public:
    static constexpr std::string_view TYPE_NAME = "Toggle";
    static void Describe(TypeBuilder& type);

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Changes the state without calling the listeners.
    void SetIsOnWithoutNotify(bool on);
    BoundEvent& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(Vec2 screen) override;

protected:
    void Awake() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
    Handle<GameObject> graphic_;
    BoundEvent onValueChanged_;
};

}  // namespace korv::engine
