/*
 * Marks the cash widget as busy when its animator enters this state, which makes InventoryCash
 * hold further changes.
 */
#include "screens/shop/InventoryCashShowDifference.h"

#include "engine/Animator.h"
#include "screens/shop/InventoryCash.h"

namespace korv::screens::shop {

void InventoryCashShowDifference::OnStateEnter(engine::Animator& animator) {
    if (auto* cash = animator.GetComponent<InventoryCash>())
        cash->SetShowingDifference(true);
}

}  // namespace korv::screens::shop
