/*
 * Sets the animator's "IsIn" flag when the hooked state is entered.
 */
#include "screens/shop/BaloonInBehaviour.h"

#include "engine/Animator.h"

namespace korv::screens::shop {

void BaloonInBehaviour::OnStateEnter(engine::Animator& animator) {
    animator.SetBool("IsIn", true);
}

}  // namespace korv::screens::shop
