#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Argument.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::engine {

class Engine;
class FrameTime;
class GameObject;
class InputState;
class Routine;
class SceneGraph;

using RoutineId = std::uint64_t;

/// Behaviour attached to a scene object. The engine calls, each inside the exception barrier:
/// Awake once when the object first is active, OnEnable/OnDisable as it becomes active and
/// enabled or stops being so, Start once before its first Update, Update once a frame,
/// LateUpdate after every routine has run, and OnDestroy when it goes (at the frame's flush).
///
/// A concrete component declares `static constexpr std::string_view TYPE_NAME` and may declare
/// `static void Describe(TypeBuilder&)` to publish its handlers and properties.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    const ComponentType& Type() const { return *type_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }
    bool Awoken() const { return awoken_; }

    /// Calls this component's handler of that name; logs an error and returns false when the type
    /// has none. The handler runs inside the exception barrier.
    bool Call(std::string_view handler, const Argument& argument = {});

    /// Calls the handler of that name after `delay` seconds of game time (and then every `rate`
    /// seconds). An unknown name is logged and nothing is scheduled.
    void Invoke(std::string_view handler, float delay);
    void InvokeRepeating(std::string_view handler, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view handler);
    bool IsInvoking(std::string_view handler) const;

    /// Runs the routine at once up to its first wait; the frame loop resumes it once a frame.
    /// It ends with this component (destroyed, or its object deactivated). A routine cannot start
    /// on an inactive object: that is logged and the routine is dropped.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    Engine& GetEngine() const;
    SceneGraph& Scene() const;
    const FrameTime& Time() const;
    const InputState& Input() const;

    /// Shortcuts to the owner's lookups.
    template <class T>
    T* GetComponent() const;
    /// Marks an object for destruction at the end of the frame.
    void Destroy(GameObject& object) const;

    /// "Canvas/Window/Button (Button)", for logs.
    std::string DebugName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Empty. An override never calls these: reaching one tells the engine that the class leaves
    // it empty, and its components are not called for it again.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneGraph;
    friend class Engine;

    void RunAwake();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void SetLive(bool live);
    void RunDestroy();

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable seen and OnDisable not yet
    bool destroyed_ = false;
};

template <class T>
bool ComponentType::Is(const Component& component) const {
    enum : std::int8_t { UNKNOWN, NO, YES };
    const std::size_t kind = detail::KindNumber<T>();
    if (kind >= kindAnswers_.size())
        kindAnswers_.resize(kind + 1, UNKNOWN);
    if (kindAnswers_[kind] == UNKNOWN)
        kindAnswers_[kind] = dynamic_cast<const T*>(&component) ? YES : NO;
    return kindAnswers_[kind] == YES;
}

/// The component as a T, or null when it is none.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>)
        return component->Type().template Is<T>(*component) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

}  // namespace korv::engine
