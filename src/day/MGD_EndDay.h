#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::day {

/// The end of day: the figures and the save, run again after a reload; then a tip or the rate-us window.
class MGD_EndDay : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "MGD_EndDay";
    /// Every this many days a phone player who never answered is asked to rate the game.
    static constexpr int RATE_US_DAYS = 49;
    /// Whether the end of this day asks for a rating (when no tip is shown instead).
    static bool IsTimeForRateUs(int day);
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::day
