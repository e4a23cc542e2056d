/*
 * Passes the arrows of the language screen to the shared localization service, which holds the
 * choice, and fades back to the main menu on the close button.
 */
#include "screens/menus/LocalizationCanvas.h"

#include "day/LevelManager.h"
#include "text/LocalizationService.h"

namespace korv::screens::menus {

void LocalizationCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("NextLanguage", &LocalizationCanvas::NextLanguage)
        .Handler("PrevLanguage", &LocalizationCanvas::PrevLanguage)
        .Handler("XButton", &LocalizationCanvas::XButton);
}

void LocalizationCanvas::NextLanguage() {
    text::LocalizationService::Instance()->SetNextLocalization();
}

void LocalizationCanvas::PrevLanguage() {
    text::LocalizationService::Instance()->SetPrevLocalization();
}

void LocalizationCanvas::XButton() {
    // Without a level manager the button does nothing and the screen stays.
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadAfterPanelFade(day::SceneNames::AA_MainMenu, false);
}

}  // namespace korv::screens::menus
