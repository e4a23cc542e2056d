/*
 * Mirrors the pop-up's animator state in its "Showing" flag, which TableGameInfo checks before
 * announcing the next change.
 */
#include "screens/shop/ShowInventoryChange.h"

#include "engine/Animator.h"

namespace korv::screens::shop {

void ShowInventoryChange::OnStateEnter(engine::Animator& animator) {
    animator.SetBool("Showing", true);
}

void ShowInventoryChange::OnStateExit(engine::Animator& animator) {
    animator.SetBool("Showing", false);
}

}  // namespace korv::screens::shop
