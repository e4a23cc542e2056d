/*
 * Links the credits' menu button to LevelManager's LoadMainMenu; without a LevelManager the press
 * does nothing.
 */
#include "screens/menus/CreditsCanvas.h"

#include "day/LevelManager.h"

namespace korv::screens::menus {

void CreditsCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("GoToMenuButton", &CreditsCanvas::GoToMenuButton);
}

void CreditsCanvas::GoToMenuButton() {
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadMainMenu(true);
}

}  // namespace korv::screens::menus
