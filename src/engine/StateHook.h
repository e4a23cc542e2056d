#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Json.h"

namespace korv::engine {

class Animator;
class AnimatorController;

/// A small behaviour attached to a state of an animator controller: called when the animator
/// enters the state and when it leaves it, inside the animator's update. The game registers its
/// hook types by name; a controller names them, with their settings, per state.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// Makes a hook from its settings in the controller; raises std::invalid_argument on bad ones.
using StateHookFactory =
    std::function<std::unique_ptr<StateHook>(const Json& settings, const AnimatorController&)>;

/// The engine's own hook: sets a bool parameter when the state is entered (or left).
///   {"type": "SetBool", "parameter": "IsIn", "value": true, "on": "enter"}
class SetBoolHook : public StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "SetBool";
    static std::unique_ptr<StateHook> Make(const Json& settings, const AnimatorController& controller);

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    std::string parameter_;
    bool value_ = true;
    bool onEnter_ = true;
};

}  // namespace korv::engine
