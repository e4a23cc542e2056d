#include "engine/Engine.h"

#include "engine/ExceptionBarrier.h"

namespace korv::engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(Vec2 screenSize) : previous_(current_), screenSize_(screenSize) {
    current_ = this;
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
    UpdatePass(false);
    delayed_.Tick();
    routines_.Tick();
    UpdatePass(true);
    scene_.Flush();
    input_.EndFrame();
}

void Engine::CollectLive() {
    live_.clear();
    scene_.ForEachActive([this](GameObject& object) {
        for (const auto& c : object.Components())
            if (c->live_)
                live_.push_back(c.get());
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
    for (Component* c : live_) {
        if (!c->started_ || !c->live_)
            continue;
        if (late)
            c->RunLateUpdate();
        else
            c->RunUpdate();
    }
}

}  // namespace korv::engine
