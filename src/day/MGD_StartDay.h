#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::day {

/// The start of day: the day's work (or a reload's journal), the journal, the tip.
class MGD_StartDay : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "MGD_StartDay";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::day
