#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// The balloon is shown: its "IsIn" is set.
class BaloonInBehaviour final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "BaloonInBehaviour";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
