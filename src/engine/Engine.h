#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetLibrary.h"
#include "engine/AudioSystem.h"
#include "engine/ComponentRegistry.h"
#include "engine/DelayedCalls.h"
#include "engine/DocumentLibrary.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/FontMetrics.h"
#include "engine/FrameTime.h"
#include "engine/Geometry.h"
#include "engine/InputState.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneGraph.h"
#include "engine/ScreenCapture.h"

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
    DocumentLibrary& Documents() { return documents_; }
    AssetLibrary& Assets() { return assets_; }
    EventSystem& Events() { return events_; }
    AudioSystem& Audio() { return audio_; }
    /// Captures asked for this frame; the backend answers them once the frame is drawn.
    ScreenCapture& Captures() { return captures_; }

    /// The layout of the last frame: what was drawn, in order, and where.
    const DrawList& Layout() const { return layout_; }
    /// Lays the frame out again if objects were destroyed since (raw pointers would be stale).
    void RefreshLayoutIfStale();
    const FontMetrics& Metrics() const { return *metrics_; }
    /// The backend's font measurements; the engine keeps an approximation until one is set.
    void SetFontMetrics(const FontMetrics* metrics) { metrics_ = metrics ? metrics : &approximateMetrics_; }

    /// Makes the template's objects, woken, as a new root or the last child of `parent`; returns
    /// its root. Raises DocumentError on a value that does not fit.
    GameObject& Instantiate(const Document& templateDocument, GameObject* parent = nullptr);
    /// The same by the template's name in the library; logs an error and gives null when none.
    GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

    /// Asks for a scene by its name; it replaces the current one at the end of the frame (what is
    /// kept across loads stays), then the scene-loaded listeners hear its name. An unknown name
    /// is logged and changes nothing.
    void LoadScene(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    using SceneLoadedListener = std::function<void(const std::string& scene)>;
    int AddSceneLoadedListener(SceneLoadedListener listener);
    void RemoveSceneLoadedListener(int handle);

    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    void RunFrame(double realDelta);

private:
    void StartPass();
    void UpdatePass(bool late);
    void CollectLive();
    void FlushPoint();
    void BuildScene(const Document& scene);

    static Engine* current_;
    Engine* previous_;
    Vec2 screenSize_;
    ComponentRegistry registry_;
    DocumentLibrary documents_{registry_};
    AssetLibrary assets_{documents_};
    ApproximateFontMetrics approximateMetrics_;
    const FontMetrics* metrics_ = &approximateMetrics_;
    DrawList layout_;
    EventSystem events_{*this};
    FrameTime time_;
    InputState input_;
    AudioSystem audio_{time_};
    RoutineScheduler routines_{time_};
    DelayedCalls delayed_{time_};
    SceneGraph scene_{*this};
    ScreenCapture captures_;
    std::vector<Component*> live_;
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    std::uint64_t liveChanges_ = ~std::uint64_t{0};
    const Document* pendingScene_ = nullptr;
    std::string activeScene_;
    std::vector<std::pair<int, SceneLoadedListener>> sceneLoadedListeners_;
    int nextListener_ = 1;
};

}  // namespace korv::engine
