/*
 * Passes the credits button's press to the level manager; without one, the press does nothing.
 */
#include "screens/menus/ViewCreditsButton.h"

#include "day/LevelManager.h"

namespace korv::screens::menus {

void ViewCreditsButton::Describe(engine::TypeBuilder& type) {
    type.Handler("ViewCredits", &ViewCreditsButton::ViewCredits);
}

void ViewCreditsButton::ViewCredits() {
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadGameCredits();
}

}  // namespace korv::screens::menus
