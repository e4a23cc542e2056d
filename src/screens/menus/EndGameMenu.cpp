/*
 * Sends the end screen's menu button to the level manager, which loads the main menu; without a
 * manager the press does nothing.
 */
#include "screens/menus/EndGameMenu.h"

#include "day/LevelManager.h"

namespace korv::screens::menus {

void EndGameMenu::Describe(engine::TypeBuilder& type) {
    type.Handler("MainMenuButton", &EndGameMenu::MainMenuButton)
        .Handler("GameStatsButton", &EndGameMenu::GameStatsButton);
}

void EndGameMenu::MainMenuButton() {
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadMainMenu(true);
}

}  // namespace korv::screens::menus
