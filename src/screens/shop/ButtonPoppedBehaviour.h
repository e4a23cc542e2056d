#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// An answer button has settled, shown or hidden: its "pop" is cleared.
class ButtonPoppedBehaviour final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "ButtonPoppedBehaviour";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
