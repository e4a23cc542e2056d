/*
 * Stores the consent answer at the first button press, then either loads the main menu or removes
 * the window, depending on the scene it was opened in.
 */
#include "screens/menus/PrivacyWindowCanvasManager.h"

#include "data/Enum.h"
#include "day/LevelManager.h"
#include "day/SceneNames.h"
#include "engine/Engine.h"
#include "storage/OptionsService.h"

namespace korv::screens::menus {

void PrivacyWindowCanvasManager::Describe(engine::TypeBuilder& type) {
    type.Handler("ConsentButton", &PrivacyWindowCanvasManager::ConsentButton);
}

void PrivacyWindowCanvasManager::ConsentButton(bool consentValue) {
    // A second press while the menu loads would load it twice.
    if (isButtonPressed)
        return;
    // Not reset anywhere here, so one window takes one answer.
    isButtonPressed = true;
    storage::OptionsService::SetAnalyticsConsent(consentValue);
    // Compares names as text, so the enumerator must be spelled exactly like the scene.
    if (GetEngine().ActiveSceneName() == data::EnumName(day::SceneNames::A0_PreliminaryScene)) {
        if (auto* levels = day::LevelManager::Instance())
            levels->BasicLoadScene(day::SceneNames::AA_MainMenu);
        return;
    }
    Scene().Destroy(Owner());
}

}  // namespace korv::screens::menus
