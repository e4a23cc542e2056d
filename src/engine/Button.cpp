/*
 * Passes press and release to Selectable before calling their events; a click calls its event only
 * while TakesPress holds.
 */
#include "engine/Button.h"

namespace korv::engine {

// The base describes itself first, so a property repeated here would replace its own.
void Button::Describe(TypeBuilder& type) {
    Selectable::Describe(type);
    type.Property("onClick", &Button::onClick_)
        .Property("onPointerDown", &Button::onPointerDown_)
        .Property("onPointerUp", &Button::onPointerUp_);
}

void Button::OnPointerDown(Vec2 screen) {
    Selectable::OnPointerDown(screen);
    onPointerDown_.Invoke();
}

void Button::OnPointerUp(Vec2 screen) {
    Selectable::OnPointerUp(screen);
    onPointerUp_.Invoke();
}

void Button::OnPointerClick(Vec2) {
    if (TakesPress())
        onClick_.Invoke();
}

}  // namespace korv::engine
