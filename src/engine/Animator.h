#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace korv::engine {

/// A document's reference to a controller by name; checked when the document loads, together
/// with the animation events (each must reach a handler of the animator's object) and the
/// tracks' paths.
struct ControllerRef {
    std::shared_ptr<const AnimatorController> controller;
};

template <>
struct PropertyReader<ControllerRef> {
    static void Read(const Json& value, LoadContext& context,
                     const std::function<void(ControllerRef)>& assign);
    static void Check(const Json& value, DocumentCheck& check);
};

/// Runs a controller on its object. Parameters change at once; transitions, state hooks, clip
/// sampling and animation events happen only in the animator's own update (after the frame's
/// routines), so that flags set together in one call are all seen by the next state's hooks.
/// One transition is taken per frame; a state entered samples its clip from time 0.
class Animator : public Component {
public:
    static constexpr std::string_view TYPE_NAME = "Animator";
    static void Describe(TypeBuilder& type);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    /// Unknown names and parameters of the other kind are logged as errors.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// The current state's name, "" before the first update.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// Time in the current state as a fraction of its clip's length.
    float NormalizedTime() const;

protected:
    void LateUpdate() override;

private:
    void SetControllerRef(ControllerRef ref) { SetController(std::move(ref.controller)); }
    int Parameter(std::string_view name, ParameterKind kind, const char* operation) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    const AnimatorTransition* ChooseTransition() const;
    void Enter(int state);
    void Exit();
    void RunHooks(bool enter);
    void Advance(float delta);
    void Apply(const AnimationClip& clip, int clipIndex, float time);
    void FireEvents(const AnimationClip& clip, float from, float to);
    GameObject* Target(int clip, int track);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> values_;
    std::vector<std::vector<std::unique_ptr<StateHook>>> hooks_;
    std::vector<std::vector<Handle<GameObject>>> targets_;
    int state_ = -1;
    float stateTime_ = 0;
};

}  // namespace korv::engine
