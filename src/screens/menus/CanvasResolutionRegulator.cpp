/*
 * Chooses whether the canvas scales by width or height, and reapplies the choice only when the
 * screen size changes.
 */
#include "screens/menus/CanvasResolutionRegulator.h"

#include "data/GlobalConstants.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace korv::screens::menus {

float CanvasResolutionRegulator::MatchFor(engine::Vec2 screen) {
    return screen.x / screen.y > data::GlobalConstants::DEFAULT_ASPECT_RATIO ? 1.f : 0.f;
}

void CanvasResolutionRegulator::Apply() {
    engine::Vec2 screen = GetEngine().ScreenSize();
    // `applied` starts at -1, -1, so the first real size passes; a zero height is refused before
    // MatchFor divides by it.
    if (screen == applied || screen.y <= 0)
        return;
    applied = screen;
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->SetMatchWidthOrHeight(MatchFor(screen));
}

}  // namespace korv::screens::menus
