#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// The table's change pop-up is showing while its state lasts, so changes come one after another.
class ShowInventoryChange final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "ShowInventoryChange";
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
