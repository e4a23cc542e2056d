/*
 * Sets the button animator's "IsIn" flag when the hooked state is entered.
 */
#include "screens/shop/ButtonPopInBehaviour.h"

#include "engine/Animator.h"

namespace korv::screens::shop {

void ButtonPopInBehaviour::OnStateEnter(engine::Animator& animator) {
    animator.SetBool("IsIn", true);
}

}  // namespace korv::screens::shop
