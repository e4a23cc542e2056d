/*
 * Supplies the item count and the capacity for the table counter, read afresh on each call.
 */
#include "screens/shop/InventorySize.h"

#include "rules/GameManager.h"
#include "rules/ShopManager.h"

namespace korv::screens::shop {

std::pair<int, int> InventorySize::Values() const {
    auto* shop = rules::ShopManager::Instance();
    auto* games = rules::GameManager::Instance();
    // A missing manager gives -1, -1, whereas a missing base shop only makes the capacity 0.
    if (!shop || !games)
        return {-1, -1};
    const auto& baseShop = games->Game().Shop().BaseShop();
    return {shop->GetNumberOfItemsInInventory(), baseShop ? baseShop->InventorySize() : 0};
}

}  // namespace korv::screens::shop
