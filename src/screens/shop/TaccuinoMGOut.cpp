/*
 * Counterpart of TaccuinoMGIn: on state entry, clears the flag and disables the button, if the
 * animator has a TableGameInfo.
 */
#include "screens/shop/TaccuinoMGOut.h"

#include "engine/Animator.h"
#include "screens/shop/TableGameInfo.h"

namespace korv::screens::shop {

void TaccuinoMGOut::OnStateEnter(engine::Animator& animator) {
    if (auto* table = animator.GetComponent<TableGameInfo>()) {
        table->SetIsIn(false);
        table->SetInventoryButton(false);
    }
}

}  // namespace korv::screens::shop
