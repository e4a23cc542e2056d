#pragma once

#include <string_view>

#include "engine/ComponentType.h"
#include "screens/shop/TableCounter.h"

namespace korv::screens::shop {

/// The staff on the trade table: employees, passive and active / the shop's working places.
class InventoryEmployees final : public TableCounter {
public:
    static constexpr std::string_view TYPE_NAME = "InventoryEmployees";

protected:
    std::pair<int, int> Values() const override;
};

}  // namespace korv::screens::shop
