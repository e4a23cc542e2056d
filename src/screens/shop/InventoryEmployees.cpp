/*
 * Supplies the two staff numbers for the table counter, read afresh from the managers on each
 * call.
 */
#include "screens/shop/InventoryEmployees.h"

#include "rules/GameManager.h"
#include "rules/ShopManager.h"

namespace korv::screens::shop {

std::pair<int, int> InventoryEmployees::Values() const {
    auto* shop = rules::ShopManager::Instance();
    auto* games = rules::GameManager::Instance();
    // The pair is -1, -1 while either manager is missing; a missing base shop gives 0 places.
    if (!shop || !games)
        return {-1, -1};
    const auto& baseShop = games->Game().Shop().BaseShop();
    return {static_cast<int>(shop->TotalEmployeeList().size()), baseShop ? baseShop->WorkingLocations() : 0};
}

}  // namespace korv::screens::shop
