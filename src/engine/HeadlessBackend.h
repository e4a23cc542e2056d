#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace korv::engine {

/// Runs the engine without a window: fixed frame steps, input from a script, nothing drawn (a
/// screen capture gets a transparent image).
/// Scripted input lands in the frame after it is queued, one action list per frame.
class HeadlessBackend {
public:
    static constexpr double FRAME_DELTA = 1.0 / 60.0;

    explicit HeadlessBackend(Engine& engine, double frameDelta = FRAME_DELTA);

    void Step(int frames = 1);
    /// Frames of the fixed delta until at least `seconds` have passed.
    void StepFor(double seconds);
    /// One frame that comes `realDelta` seconds after the previous one.
    void StepWithDelta(double realDelta);

    /// Down in the next frame, up in the one after.
    void PressKey(Key key);
    void TypeText(const std::string& utf8);
    void MoveMouse(Vec2 screenPosition);
    void PressMouse(MouseButton button);
    void ReleaseMouse(MouseButton button);
    void Wheel(float steps);
    /// Clicks at a screen point: move and press in one frame, release in the next; runs both.
    void ClickAt(Vec2 screenPosition, MouseButton button = MouseButton::Left);
    /// Clicks the middle of the active object at this path as last laid out; false (and
    /// nothing clicked) when there is none.
    bool Click(std::string_view path, MouseButton button = MouseButton::Left);
    /// The visible text of every text drawn in the last frame, in drawing order.
    std::vector<std::string> VisibleTexts() const;

    Engine& GetEngine() { return engine_; }

private:
    using Action = std::function<void(InputState&)>;
    void Queue(std::size_t frameOffset, Action action);

    Engine& engine_;
    double frameDelta_;
    std::deque<std::vector<Action>> script_;
};

}  // namespace korv::engine
