/*
 * On state entry, marks the animator's own TableGameInfo as in and enables its button; without
 * one, nothing happens.
 */
#include "screens/shop/TaccuinoMGIn.h"

#include "engine/Animator.h"
#include "screens/shop/TableGameInfo.h"

namespace korv::screens::shop {

void TaccuinoMGIn::OnStateEnter(engine::Animator& animator) {
    if (auto* table = animator.GetComponent<TableGameInfo>()) {
        table->SetIsIn(true);
        table->SetInventoryButton(true);
    }
}

}  // namespace korv::screens::shop
