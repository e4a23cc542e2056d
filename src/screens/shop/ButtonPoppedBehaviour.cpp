/*
 * Clears "pop" on state entry, so the flag must be set again for another pop.
 */
#include "screens/shop/ButtonPoppedBehaviour.h"

#include "engine/Animator.h"

namespace korv::screens::shop {

void ButtonPoppedBehaviour::OnStateEnter(engine::Animator& animator) {
    animator.SetBool("pop", false);
}

}  // namespace korv::screens::shop
