/*
 * Drives the engine one frame at a time with input taken from a queue of action lists, whose front
 * belongs to the next frame. The input methods only add to that queue; StepWithDelta applies the
 * front list, runs the frame and then answers captures. ClickAt and Click are the exceptions, as
 * they run frames themselves.
 */
#include "engine/HeadlessBackend.h"

#include <algorithm>

#include "engine/Text.h"

namespace korv::engine {

HeadlessBackend::HeadlessBackend(Engine& engine, double frameDelta)
    : engine_(engine), frameDelta_(frameDelta) {}

void HeadlessBackend::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        StepWithDelta(frameDelta_);
}

void HeadlessBackend::StepFor(double seconds) {
    double start = engine_.Time().RealTime();
    // The tolerance absorbs rounding in the summed frame times: 0.1 seconds at 1/60 takes six
    // frames, not a seventh because the sum fell a hair short.
    while (engine_.Time().RealTime() - start < seconds - 1e-9)
        StepWithDelta(frameDelta_);
}

void HeadlessBackend::StepWithDelta(double realDelta) {
    if (!script_.empty()) {
        for (auto& action : script_.front())
            action(engine_.Input());
        // Dropped only after its actions ran; what was queued at offset 1 now stands at offset 0
        // for the following frame.
        script_.pop_front();
    }
    engine_.RunFrame(realDelta);
    // Nothing is drawn: a capture is a transparent image of the region's size.
    engine_.Captures().Answer([](const PixelRegion& region) {
        CapturedImage blank{region.width, region.height, {}};
        // Four zero bytes per pixel, so a 2 by 3 region gives 24. A negative side counts as zero,
        // since converting it to an unsigned size would ask for a huge buffer.
        blank.rgba.assign(
            static_cast<std::size_t>(std::max(0, region.width)) * std::max(0, region.height) * 4, 0);
        return blank;
    });
}

void HeadlessBackend::Queue(std::size_t frameOffset, Action action) {
    // Fills the gap with empty lists: offset 1 on an empty script makes two. Actions for one frame
    // run in the order they were queued.
    if (script_.size() <= frameOffset)
        script_.resize(frameOffset + 1);
    script_[frameOffset].push_back(std::move(action));
}

void HeadlessBackend::PressKey(Key key) {
    Queue(0, [key](InputState& input) { input.PressKey(key); });
    Queue(1, [key](InputState& input) { input.ReleaseKey(key); });
}

void HeadlessBackend::TypeText(const std::string& utf8) {
    Queue(0, [utf8](InputState& input) { input.Type(utf8); });
}

void HeadlessBackend::MoveMouse(Vec2 screenPosition) {
    Queue(0, [screenPosition](InputState& input) { input.MoveMouse(screenPosition); });
}

void HeadlessBackend::PressMouse(MouseButton button) {
    Queue(0, [button](InputState& input) { input.PressMouse(button); });
}

void HeadlessBackend::ReleaseMouse(MouseButton button) {
    Queue(0, [button](InputState& input) { input.ReleaseMouse(button); });
}

void HeadlessBackend::Wheel(float steps) {
    Queue(0, [steps](InputState& input) { input.Scroll(steps); });
}

void HeadlessBackend::ClickAt(Vec2 screenPosition, MouseButton button) {
    Queue(0, [screenPosition, button](InputState& input) {
        input.MoveMouse(screenPosition);
        input.PressMouse(button);
    });
    Queue(1, [button](InputState& input) { input.ReleaseMouse(button); });
    // One frame for the press, one for the release. Input queued earlier for these frames runs
    // too.
    Step(2);
}

bool HeadlessBackend::Click(std::string_view path, MouseButton button) {
    engine_.RefreshLayoutIfStale();
    GameObject* object = engine_.Scene().Find(path);
    if (!object)
        return false;
    ClickAt(object->GetTransform().screenRect.Center(), button);
    return true;
}

std::vector<std::string> HeadlessBackend::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const DrawItem& item : engine_.Layout().Items())
        if (auto* text = dynamic_cast<const Text*>(item.graphic))
            texts.push_back(text->VisibleText());
    return texts;
}

}  // namespace korv::engine
