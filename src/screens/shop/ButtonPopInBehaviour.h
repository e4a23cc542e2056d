#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// An answer button is shown: its "IsIn" is set.
class ButtonPopInBehaviour final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "ButtonPopInBehaviour";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
