#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// The balloon is hidden: its "IsIn" is cleared.
class BaloonOutBehaviour final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "BaloonOutBehaviour";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
