#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// An answer button is hidden: its "IsIn" is cleared.
class ButtonPopOutBehaviour final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "ButtonPopOutBehaviour";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
