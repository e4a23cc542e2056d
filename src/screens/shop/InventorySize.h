#pragma once

#include <string_view>

#include "engine/ComponentType.h"
#include "screens/shop/TableCounter.h"

namespace korv::screens::shop {

/// The inventory's fill on the trade table: items / the shop's inventory size.
class InventorySize final : public TableCounter {
public:
    static constexpr std::string_view TYPE_NAME = "InventorySize";

protected:
    std::pair<int, int> Values() const override;
};

}  // namespace korv::screens::shop
