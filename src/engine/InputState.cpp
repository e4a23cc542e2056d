/*
 * Keeps a held flag and down and up edges per key and button; EndFrame must follow the frame's
 * readers, which would otherwise see an edge twice.
 */
#include "engine/InputState.h"

namespace korv::engine {

void InputState::Press(State& s) {
    // A repeated press while held makes no new down edge.
    if (!s.held)
        s.down = true;
    s.held = true;
}

void InputState::Release(State& s) {
    if (s.held)
        s.up = true;
    s.held = false;
}

void InputState::PressKey(Key key) {
    Press(keys_[Index(key)]);
}
void InputState::ReleaseKey(Key key) {
    Release(keys_[Index(key)]);
}
void InputState::PressMouse(MouseButton button) {
    Press(buttons_[Index(button)]);
}
void InputState::ReleaseMouse(MouseButton button) {
    Release(buttons_[Index(button)]);
}

void InputState::EndFrame() {
    for (auto& s : keys_)
        s.down = s.up = false;
    for (auto& s : buttons_)
        s.down = s.up = false;
    wheel_ = 0;
    typed_.clear();
}

}  // namespace korv::engine
