/*
 * Clears the busy mark when the animator enters this state, so InventoryCash can show the next
 * change.
 */
#include "screens/shop/InventoryCashWaitForDifference.h"

#include "engine/Animator.h"
#include "screens/shop/InventoryCash.h"

namespace korv::screens::shop {

void InventoryCashWaitForDifference::OnStateEnter(engine::Animator& animator) {
    if (auto* cash = animator.GetComponent<InventoryCash>())
        cash->SetShowingDifference(false);
}

}  // namespace korv::screens::shop
