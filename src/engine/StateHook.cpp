/*
 * Builds and runs the hook that sets a bool animator parameter when a state is entered or left.
 */
#include "engine/StateHook.h"

#include <stdexcept>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"

namespace korv::engine {

std::unique_ptr<StateHook> SetBoolHook::Make(const Json& settings, const AnimatorController& controller) {
    auto hook = std::make_unique<SetBoolHook>();
    hook->parameter_ = settings.value("parameter", "");
    int index = controller.FindParameter(hook->parameter_);
    // A missing parameter or one of another kind is refused while the hook is built, so the
    // callbacks need no check of their own.
    if (index < 0 || controller.Parameters()[static_cast<std::size_t>(index)].kind != ParameterKind::Bool)
        throw std::invalid_argument("no bool parameter \"" + hook->parameter_ + "\"");
    hook->value_ = settings.value("value", true);
    std::string on = settings.value("on", "enter");
    if (on != "enter" && on != "exit")
        throw std::invalid_argument("\"on\" is \"enter\" or \"exit\"");
    // One flag decides which callback acts; the other then does nothing.
    hook->onEnter_ = on == "enter";
    return hook;
}

void SetBoolHook::OnStateEnter(Animator& animator) {
    if (onEnter_)
        animator.SetBool(parameter_, value_);
}

void SetBoolHook::OnStateExit(Animator& animator) {
    if (!onEnter_)
        animator.SetBool(parameter_, value_);
}

}  // namespace korv::engine
