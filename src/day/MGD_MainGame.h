#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::day {

/// The shop day: the customer queue starts, from its saved state after a reload.
class MGD_MainGame : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "MGD_MainGame";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::day
