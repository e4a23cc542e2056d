/*
 * Clears the button animator's "IsIn" flag when the hooked state is entered.
 */
#include "screens/shop/ButtonPopOutBehaviour.h"

#include "engine/Animator.h"

namespace korv::screens::shop {

void ButtonPopOutBehaviour::OnStateEnter(engine::Animator& animator) {
    animator.SetBool("IsIn", false);
}

}  // namespace korv::screens::shop
