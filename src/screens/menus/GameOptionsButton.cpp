/*
 * Opens the options window when its button is pressed, using the window named by the optionsWindow
 * property that Describe registers.
 */
#include "screens/menus/GameOptionsButton.h"

#include "screens/ScreenUtils.h"

namespace korv::screens::menus {

void GameOptionsButton::Describe(engine::TypeBuilder& type) {
    type.Property("optionsWindow", &GameOptionsButton::optionsWindow)
        .Handler("OpenOptionsWindow", &GameOptionsButton::OpenOptionsWindow);
}

void GameOptionsButton::OpenOptionsWindow() {
    ScreenUtils::OpenWindow(GetEngine(), optionsWindow);
}

}  // namespace korv::screens::menus
