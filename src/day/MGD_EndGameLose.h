#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::day {

/// The game is lost: the lose screen behind the fade.
class MGD_EndGameLose : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "MGD_EndGameLose";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::day
