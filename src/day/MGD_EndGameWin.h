#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::day {

/// The game is won: the win screen behind the fade.
class MGD_EndGameWin : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "MGD_EndGameWin";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::day
