/*
 * Carries a component through its life: the Run methods and SetLive wrap each virtual callback in
 * the exception barrier, while flags record how far it has come. Delayed calls and routines are
 * kept by the engine, reached through the owner and its scene, so those methods need the owner set
 * first.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ExceptionBarrier.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneGraph.h"

namespace korv::engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Without an owner, before Awake or under an inactive object only the flag changes, and
    // neither OnEnable nor OnDisable is called.
    if (owner_ && awoken_ && owner_->ActiveInHierarchy())
        SetLive(enabled);
}

bool Component::IsActiveAndEnabled() const {
    return live_;
}

bool Component::Call(std::string_view handler, const Argument& argument) {
    const HandlerSpec* spec = type_->FindHandler(handler);
    if (!spec) {
        EngineLog::Error("No handler " + std::string(handler) + " on " + DebugName());
        return false;
    }
    // An argument of the wrong kind makes the handler's wrapper throw here, inside the barrier.
    return ExceptionBarrier::Run([&] { return "handler " + std::string(handler) + " of " + DebugName(); },
                                 [&] { spec->call(*this, argument); });
}

void Component::Invoke(std::string_view handler, float delay) {
    InvokeRepeating(handler, delay, 0);
}

void Component::InvokeRepeating(std::string_view handler, float delay, float rate) {
    // Checked now, so an unknown name is logged when the call is made and not when the delay runs
    // out.
    if (!type_->FindHandler(handler)) {
        EngineLog::Error("Invoke of unknown handler " + std::string(handler) + " on " + DebugName());
        return;
    }
    GetEngine().Delayed().Schedule(*this, handler, delay, rate);
}

void Component::CancelInvoke() {
    GetEngine().Delayed().Cancel(*this);
}
void Component::CancelInvoke(std::string_view handler) {
    GetEngine().Delayed().Cancel(*this, handler);
}
bool Component::IsInvoking(std::string_view handler) const {
    return GetEngine().Delayed().IsScheduled(*this, handler);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_->ActiveInHierarchy() || destroyed_) {
        EngineLog::Error("A routine cannot start on the inactive object " + owner_->Path());
        return 0;
    }
    return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    GetEngine().Routines().Stop(id);
}
void Component::StopAllRoutines() {
    GetEngine().Routines().StopAllOf(*this);
}

Engine& Component::GetEngine() const {
    return owner_->Scene().GetEngine();
}
SceneGraph& Component::Scene() const {
    return owner_->Scene();
}
const FrameTime& Component::Time() const {
    return GetEngine().Time();
}
const InputState& Component::Input() const {
    return GetEngine().Input();
}
void Component::Destroy(GameObject& object) const {
    Scene().Destroy(object);
}

std::string Component::DebugName() const {
    return owner_->Path() + " (" + type_->Name() + ")";
}

void Component::RunAwake() {
    if (awoken_)
        return;
    // Set before the call, so an Awake that throws or leads back here is not run again.
    awoken_ = true;
    ExceptionBarrier::Run([this] { return "Awake of " + DebugName(); }, [this] { Awake(); });
}

void Component::RunStart() {
    started_ = true;
    ExceptionBarrier::Run([this] { return "Start of " + DebugName(); }, [this] { Start(); });
}

void Component::Update() {
    // The mark is on the type, so one component reaching this empty body settles it for every
    // component of its class.
    type_->LeavesUpdateEmpty();
    owner_->Scene().Changed();
}

void Component::LateUpdate() {
    type_->LeavesLateUpdateEmpty();
    owner_->Scene().Changed();
}

void Component::RunUpdate() {
    ExceptionBarrier::Run([this] { return "Update of " + DebugName(); }, [this] { Update(); });
}

void Component::RunLateUpdate() {
    ExceptionBarrier::Run([this] { return "LateUpdate of " + DebugName(); }, [this] { LateUpdate(); });
}

void Component::SetLive(bool live) {
    // A destroyed component can still stop being live but cannot become live again.
    if (live_ == live || (live && destroyed_))
        return;
    // Changed before the callback, so a SetEnabled made inside OnEnable or OnDisable is compared
    // with the new state.
    live_ = live;
    owner_->Scene().Changed();
    if (live) {
        ExceptionBarrier::Run([this] { return "OnEnable of " + DebugName(); }, [this] { OnEnable(); });
    } else {
        ExceptionBarrier::Run([this] { return "OnDisable of " + DebugName(); }, [this] { OnDisable(); });
    }
}

void Component::RunDestroy() {
    // OnDisable comes first; the destroyed flag then bars new routines, and the two calls after it
    // also end whatever OnDisable started or scheduled.
    SetLive(false);
    destroyed_ = true;
    GetEngine().Routines().StopAllOf(*this);
    GetEngine().Delayed().Cancel(*this);
    if (awoken_)
        ExceptionBarrier::Run([this] { return "OnDestroy of " + DebugName(); }, [this] { OnDestroy(); });
}

}  // namespace korv::engine
