/*
 * Clears the animator's "IsIn" flag when the hooked state is entered.
 */
#include "screens/shop/BaloonOutBehaviour.h"

#include "engine/Animator.h"

namespace korv::screens::shop {

void BaloonOutBehaviour::OnStateEnter(engine::Animator& animator) {
    animator.SetBool("IsIn", false);
}

}  // namespace korv::screens::shop
