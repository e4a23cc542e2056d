#include "engine/Engine.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DocumentBuilder.h"
#include "engine/EngineLog.h"
#include "engine/ExceptionBarrier.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectMask.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace korv::engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(Vec2 screenSize) : previous_(current_), screenSize_(screenSize) {
    current_ = this;
    registry_.Register<Animator>();
    registry_.Register<Canvas>();
    registry_.Register<Image>();
    registry_.Register<Text>();
    registry_.Register<RectMask>();
    registry_.Register<Button>();
    registry_.Register<Toggle>();
    registry_.Register<Slider>();
    registry_.Register<Scrollbar>();
    registry_.Register<ScrollRect>();
    registry_.Register<InputField>();
    registry_.Register<AudioSource>();
    registry_.AddHook(std::string(SetBoolHook::TYPE_NAME), &SetBoolHook::Make);
}

Engine::~Engine() {
    // Components see a whole engine while they are destroyed.
    scene_.Clear();
    current_ = previous_;
}

Engine* Engine::Current() {
    return current_;
}

void Engine::RunFrame(double realDelta) {
    time_.Advance(realDelta);
    StartPass();
    events_.Process();
    UpdatePass(false);
    delayed_.Tick();
    routines_.Tick();
    audio_.Tick();
    UpdatePass(true);
    FlushPoint();
    layout_.Build(scene_, screenSize_, *metrics_);
    input_.EndFrame();
}

void Engine::RefreshLayoutIfStale() {
    if (layout_.Generation() != scene_.Generation())
        layout_.Build(scene_, screenSize_, *metrics_);
}

void Engine::FlushPoint() {
    scene_.Flush();
    if (!pendingScene_)
        return;
    const Document* scene = std::exchange(pendingScene_, nullptr);
    scene_.UnloadScene();
    BuildScene(*scene);
    // Loading may have marked objects (a second single instance): they go before the next frame.
    scene_.Flush();
}

void Engine::BuildScene(const Document& scene) {
    activeScene_ = scene.Name();
    bool built =
        ExceptionBarrier::Run("loading " + scene.Describe(), [&] { DocumentBuilder(*this, scene).Build(); });
    if (!built)
        return;
    auto listeners = sceneLoadedListeners_;
    for (auto& entry : listeners) {
        auto& listener = entry.second;
        ExceptionBarrier::Run("a scene-loaded listener", [&] { listener(activeScene_); });
    }
}

GameObject& Engine::Instantiate(const Document& templateDocument, GameObject* parent) {
    if (templateDocument.Kind() != DocumentKind::Template)
        throw DocumentError(templateDocument.Describe() + " is not a template");
    return *DocumentBuilder(*this, templateDocument).Build(parent).front();
}

GameObject* Engine::Instantiate(std::string_view templateName, GameObject* parent) {
    const Document* document = documents_.Find(DocumentKind::Template, templateName);
    if (!document) {
        EngineLog::Error("No template named " + std::string(templateName));
        return nullptr;
    }
    return &Instantiate(*document, parent);
}

void Engine::LoadScene(std::string_view name) {
    const Document* scene = documents_.Find(DocumentKind::Scene, name);
    if (!scene) {
        EngineLog::Error("The scene " + std::string(name) + " cannot be loaded: no scene has that name");
        return;
    }
    pendingScene_ = scene;
}

int Engine::AddSceneLoadedListener(SceneLoadedListener listener) {
    sceneLoadedListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Engine::RemoveSceneLoadedListener(int handle) {
    std::erase_if(sceneLoadedListeners_, [handle](const auto& entry) { return entry.first == handle; });
}

void Engine::CollectLive() {
    // Most frames change nothing that the walk meets: the last list still holds.
    if (liveChanges_ == scene_.Changes())
        return;
    liveChanges_ = scene_.Changes();
    live_.clear();
    updating_.clear();
    lateUpdating_.clear();
    scene_.ForEachActive([this](GameObject& object) {
        for (const auto& c : object.Components()) {
            if (!c->live_)
                continue;
            live_.push_back(c.get());
            if (c->Type().MayUpdate())
                updating_.push_back(c.get());
            if (c->Type().MayLateUpdate())
                lateUpdating_.push_back(c.get());
        }
    });
}

void Engine::StartPass() {
    CollectLive();
    for (Component* c : live_)
        if (!c->started_ && c->live_)
            c->RunStart();
}

void Engine::UpdatePass(bool late) {
    // Components made during the pass join from the next frame; none is freed before the flush.
    CollectLive();
    for (Component* c : late ? lateUpdating_ : updating_) {
        if (!c->started_ || !c->live_)
            continue;
        if (late)
            c->RunLateUpdate();
        else
            c->RunUpdate();
    }
}

}  // namespace korv::engine
