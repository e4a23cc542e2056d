/*
 * Compares the screen's aspect with the target's and makes the canvas follow the width when the
 * screen is narrower. Apply repeats this after each frame, so a resized screen is noticed.
 */
#include "screens/menus/ForceLetterboxing.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace korv::screens::menus {

void ForceLetterboxing::Describe(engine::TypeBuilder& type) {
    type.Property("targetWidth", &ForceLetterboxing::targetWidth)
        .Property("targetHeight", &ForceLetterboxing::targetHeight);
}

float ForceLetterboxing::Ratio(engine::Vec2 screen, float width, float height) {
    return (screen.x / screen.y) / (width / height);
}

void ForceLetterboxing::Apply() {
    engine::Vec2 screen = GetEngine().ScreenSize();
    if (screen.y <= 0 || targetHeight <= 0)
        return;
    // A 4:3 screen against 16:9 gives 1.333 / 1.778 = 0.75 and switches the canvas; 21:9 gives
    // about 1.31 and leaves it alone.
    if (Ratio(screen, targetWidth, targetHeight) < 1)
        if (auto* canvas = GetComponent<engine::Canvas>())
            canvas->SetMatchWidthOrHeight(0);
}

}  // namespace korv::screens::menus
