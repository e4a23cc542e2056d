#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// The cash widget is showing a difference.
class InventoryCashShowDifference final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "InventoryCashShowDifference";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
