#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/DelayedCalls.h"
#include "engine/FrameTime.h"
#include "engine/Geometry.h"
#include "engine/InputState.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneGraph.h"

namespace korv::engine {

/// One running engine: the scene graph and everything that drives it. A backend feeds input,
/// calls RunFrame once a frame and draws what the frame laid out.
///
/// A frame: time advances; components not yet started start; updates; delayed calls; routines;
/// late updates (animators); then the flush point: marked objects are destroyed and a requested
/// scene is loaded.
class Engine {
public:
    explicit Engine(Vec2 screenSize = {1920, 1080});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of the run (the last one made that still lives).
    static Engine* Current();

    SceneGraph& Scene() { return scene_; }
    const FrameTime& Time() const { return time_; }
    FrameTime& MutableTime() { return time_; }
    InputState& Input() { return input_; }
    RoutineScheduler& Routines() { return routines_; }
    DelayedCalls& Delayed() { return delayed_; }
    ComponentRegistry& Registry() { return registry_; }

    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    void RunFrame(double realDelta);

private:
    void StartPass();
    void UpdatePass(bool late);
    void CollectLive();

    static Engine* current_;
    Engine* previous_;
    Vec2 screenSize_;
    ComponentRegistry registry_;
    FrameTime time_;
    InputState input_;
    RoutineScheduler routines_{time_};
    DelayedCalls delayed_{time_};
    SceneGraph scene_{*this};
    std::vector<Component*> live_;
};

}  // namespace korv::engine
