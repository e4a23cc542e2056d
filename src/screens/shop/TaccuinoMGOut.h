#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// The table's notebook tab has gone out: its button stays off while the notebook is open.
class TaccuinoMGOut final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "TaccuinoMGOut";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
