#pragma once

#include <string_view>

#include "day/CounterScreen.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

/// What the queue shows on the shop floor: the counter item and the table's notebook button.
/// Sits on the queue's object and becomes its screen when the scene starts.
class ShopCounterScreen final : public engine::Component, public day::CounterScreen {
public:
    static constexpr std::string_view TYPE_NAME = "ShopCounterScreen";

    void ShowItem(const data::NPC& customer) override;
    void ClearTableItem() override;
    void SetInventoryButton(bool interactable) override;

protected:
    void Start() override;
};

}  // namespace korv::screens::shop
