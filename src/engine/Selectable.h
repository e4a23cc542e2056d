#pragma once

#include "engine/BoundEvent.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/PointerTarget.h"

namespace korv::engine {

/// Base of the UI controls: interactable or not, and the colour tint of its target graphic for
/// the states normal, highlighted (chosen with the keyboard), pressed and disabled (the graphic on
/// its own object by default).
class Selectable : public Component, public PointerTarget {
public:
    static void Describe(TypeBuilder& type);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool Highlighted() const { return highlighted_; }
    void SetHighlighted(bool highlighted);
    bool TakesPress() const override { return interactable_ && IsActiveAndEnabled(); }
    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;

protected:
    void Awake() override;
    void ApplyTint();

private:
    Handle<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool highlighted_ = false;
    Color highlightedColor_{0.957f, 0.851f, 0.514f, 1};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace korv::engine
