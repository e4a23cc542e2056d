/*
 * Turns the interaction flags of a control into one tint for its target graphic. The setters and
 * pointer handlers each change a flag and then call ApplyTint, which works the colour out afresh
 * from the flags.
 */
#include "engine/Selectable.h"

#include "engine/GameObject.h"

namespace korv::engine {

void Selectable::Describe(TypeBuilder& type) {
    type.Property("interactable", &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::targetGraphic_)
        .Property("highlightedColor", &Selectable::highlightedColor_)
        .Property("pressedColor", &Selectable::pressedColor_)
        .Property("disabledColor", &Selectable::disabledColor_);
}

void Selectable::Awake() {
    if (!targetGraphic_)
        targetGraphic_ = Owner().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A press still held is dropped here, so enabling the control again does not bring back the
    // pressed colour.
    if (!interactable)
        pressed_ = false;
    // Before Awake the default target graphic is not looked up yet; Awake applies the tint itself.
    if (Awoken())
        ApplyTint();
}

void Selectable::SetHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    if (Awoken())
        ApplyTint();
}

void Selectable::OnPointerDown(Vec2) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(Vec2) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic)
        return;
    // Disabled wins over pressed, and pressed over highlighted.
    graphic->SetTint(!interactable_ ? disabledColor_
                     : pressed_     ? pressedColor_
                     : highlighted_ ? highlightedColor_
                                    : Color{});
    graphic->SetRinged(highlighted_ && interactable_);
}

}  // namespace korv::engine
