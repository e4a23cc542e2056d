#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::journal {

/// The page has popped in: the sign reads OPEN over its own board and the notebook buttons work;
/// they stop working as the page leaves the state.
class StartDayPopupIn final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "StartDayPopupIn";
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace korv::screens::journal
