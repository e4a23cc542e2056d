/*
 * Plays a brief fade on request: Activate fires the animator's trigger, and does nothing on an
 * object without an animator.
 */
#include "screens/menus/FadingPanelCanvas.h"

#include "engine/Animator.h"

namespace korv::screens::menus {

void FadingPanelCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("Activate", &FadingPanelCanvas::Activate);
}

void FadingPanelCanvas::Activate() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetTrigger(PLAY);
}

}  // namespace korv::screens::menus
