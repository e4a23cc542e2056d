/*
 * Decides at scene start how the player leaves the preliminary scene. Desktop players and those
 * with a stored answer go straight to the main menu. The others get the consent window, which then
 * takes over the move to the menu, so Start ends without loading anything.
 */
#include "screens/menus/PreSceneCanvasManager.h"

#include "data/Log.h"
#include "data/Platform.h"
#include "day/LevelManager.h"
#include "screens/ScreenUtils.h"
#include "storage/OptionsService.h"

namespace korv::screens::menus {

void PreSceneCanvasManager::Describe(engine::TypeBuilder& type) {
    type.Property("privacyWindowPrefab", &PreSceneCanvasManager::privacyWindowPrefab);
}

void PreSceneCanvasManager::Start() {
    if (data::PlatformProfile::Current() == data::Platform::Desktop) {
        data::Log::Info("Playing on PC, skipping consent window");
        return LoadMainMenu();
    }
    // Empty until an answer is stored. The test below is on presence, not on the value, so a
    // stored refusal also counts as asked.
    auto consent = storage::OptionsService::AnalyticsConsent();
    if (!consent) {
        // The consent window stores the answer and goes on to the menu itself.
        if (ScreenUtils::OpenWindow(GetEngine(), privacyWindowPrefab))
            return;
        data::Log::Error("No consent window: going on to the main menu without asking");
        return LoadMainMenu();
    }
    data::Log::Info(std::string("Consent already asked: ") + (*consent ? "True" : "False"));
    LoadMainMenu();
}

void PreSceneCanvasManager::LoadMainMenu() {
    if (auto* levels = day::LevelManager::Instance())
        levels->BasicLoadScene(day::SceneNames::AA_MainMenu);
}

}  // namespace korv::screens::menus
