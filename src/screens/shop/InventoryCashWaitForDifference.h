#pragma once

#include <string_view>

#include "engine/StateHook.h"

namespace korv::screens::shop {

/// The cash widget is ready for the next difference.
class InventoryCashWaitForDifference final : public engine::StateHook {
public:
    static constexpr std::string_view TYPE_NAME = "InventoryCashWaitForDifference";
    void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace korv::screens::shop
