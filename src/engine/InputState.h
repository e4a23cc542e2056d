#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"

namespace korv::engine {

enum class Key {
    Escape,
    PageUp,
    PageDown,
    Return,
    Delete,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Count
};

/// The key of the digit 1 to 9.
constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1);
}
enum class MouseButton { Left, Right, Middle, Count };

/// The input of the current frame, fed by the backend before the frame runs: keys and mouse
/// buttons held and their edges this frame, typed text, pointer position in screen pixels, wheel.
class InputState {
public:
    bool GetKey(Key key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(Key key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }
    bool GetMouseButton(MouseButton b) const { return buttons_[Index(b)].held; }
    bool GetMouseButtonDown(MouseButton b) const { return buttons_[Index(b)].down; }
    bool GetMouseButtonUp(MouseButton b) const { return buttons_[Index(b)].up; }
    Vec2 MousePosition() const { return mouse_; }
    /// Wheel steps this frame, positive away from the player (scrolls up).
    float WheelDelta() const { return wheel_; }
    /// UTF-8 text typed this frame.
    const std::string& TypedText() const { return typed_; }
    /// The back key: Escape or the right mouse button went down this frame.
    bool BackKeyDown() const { return GetKeyDown(Key::Escape) || GetMouseButtonDown(MouseButton::Right); }

    void PressKey(Key key);
    void ReleaseKey(Key key);
    void PressMouse(MouseButton button);
    void ReleaseMouse(MouseButton button);
    void MoveMouse(Vec2 position) { mouse_ = position; }
    void Scroll(float steps) { wheel_ += steps; }
    void Type(const std::string& utf8) { typed_ += utf8; }
    /// A focused text field took the key this frame: the other readers no longer see it go down.
    void ConsumeKey(Key key) { keys_[Index(key)].down = false; }
    /// A focused text field took the typed text.
    void ConsumeTypedText() { typed_.clear(); }
    /// Clears this frame's edges, text and wheel; what is held stays held.
    void EndFrame();

private:
    struct State {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    template <class E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e);
    }
    static void Press(State& s);
    static void Release(State& s);

    std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<State, static_cast<std::size_t>(MouseButton::Count)> buttons_{};
    Vec2 mouse_;
    float wheel_ = 0;
    std::string typed_;
};

}  // namespace korv::engine
