#pragma once

#include <string>

#include "engine/Geometry.h"

namespace korv::engine {

/// What the event system tells a component about the pointer. A component takes part by
/// deriving from this too; the event system asks the hit object and then its parents.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    /// Whether this target takes presses and clicks at the moment.
    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }
    /// Whether a press selects it (it takes the keyboard until something else is pressed).
    virtual bool TakesFocus() const { return false; }

    virtual void OnPointerDown(Vec2 /*screen*/) {}
    virtual void OnPointerUp(Vec2 /*screen*/) {}
    virtual void OnPointerClick(Vec2 /*screen*/) {}
    virtual void OnDrag(Vec2 /*screen*/, Vec2 /*delta*/) {}
    virtual void OnScroll(float /*steps*/) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Keyboard while selected: typed text, and Backspace, Delete and Return.
    virtual void OnTextInput(const std::string& /*utf8*/) {}
    virtual void OnEditKey(int /*key*/) {}
};

}  // namespace korv::engine
