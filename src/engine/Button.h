#pragma once

#include "engine/Selectable.h"

namespace korv::engine {

/// A button: a click (press and release over it) calls `onClick` once; `onPointerDown` and
/// `onPointerUp` follow the press. A button that is not interactable calls nothing but still
/// stops the click from reaching what lies under it.
class Button : public Selectable {
public:
    static constexpr std::string_view TYPE_NAME = "Button";
    static void Describe(TypeBuilder& type);

    BoundEvent& OnClick() { return onClick_; }
    BoundEvent& OnPointerDownEvent() { return onPointerDown_; }
    BoundEvent& OnPointerUpEvent() { return onPointerUp_; }

    void OnPointerDown(Vec2 screen) override;
    void OnPointerUp(Vec2 screen) override;
    void OnPointerClick(Vec2 screen) override;

private:
    BoundEvent onClick_;
    BoundEvent onPointerDown_;
    BoundEvent onPointerUp_;
};

}  // namespace korv::engine
