#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// The table's notebook tab is back in place: its button works again.
class TaccuinoMGIn final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "TaccuinoMGIn";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
