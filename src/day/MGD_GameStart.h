#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::day {

/// Entering the scene: a new game starts its first day, a loaded one re-enters its saved phase.
class MGD_GameStart : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "MGD_GameStart";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::day
