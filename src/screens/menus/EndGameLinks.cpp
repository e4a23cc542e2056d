/*
 * Carries out the choices of the win screen through the level manager: the main menu, a new game
 * or the saved game. New game and continue are ignored while a fade runs, and continue may first
 * open a window about endless mode instead of loading.
 */
#include "screens/menus/EndGameLinks.h"

#include "data/TutorialTip.h"
#include "day/LevelManager.h"
#include "rules/GameManager.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "storage/OptionsService.h"
#include "storage/SaveService.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

void EndGameLinks::Describe(engine::TypeBuilder& type) {
    type.Property("infiniteModeWindowPrefab", &EndGameLinks::infiniteModeWindowPrefab)
        .Handler("GoToMainMenu", &EndGameLinks::GoToMainMenu)
        .Handler("NewGame", &EndGameLinks::NewGame)
        .Handler("ContinueGame", &EndGameLinks::ContinueGame);
}

void EndGameLinks::Awake() {
    sfx = GetComponent<engine::AudioSource>();
}

void EndGameLinks::PlaySound() {
    ScreenUtils::PlayEffectAudioSource(sfx.Get());
}

void EndGameLinks::GoToMainMenu() {
    PlaySound();
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadMainMenu(true);
}

void EndGameLinks::NewGame() {
    auto* levels = day::LevelManager::Instance();
    // A second press while the fade runs would start a second new game over the first.
    if (!levels || levels->Fading())
        return;
    PlaySound();
    if (auto* games = rules::GameManager::Instance())
        games->StartNewGame();
    levels->StartGame();
}

// Works in up to two passes. With goAnyway false and the tip not hidden, it opens the explanation
// and returns with nothing loaded; a call with true, or a hidden tip, loads the save at once.
void EndGameLinks::ContinueGame(bool goAnyway) {
    auto* levels = day::LevelManager::Instance();
    // The same guard as in NewGame: a load must not start on top of a scene change already under
    // way.
    if (!levels || levels->Fading())
        return;
    if (goAnyway || storage::OptionsService::IsTutorialTipHidden(data::TutorialTip::INFINITE_MODE)) {
        PlaySound();
        levels->LoadGame(storage::SaveService::LoadGame());
        return;
    }
    if (auto* window = ScreenUtils::OpenWindowWith<GenericWindow>(GetEngine(), infiniteModeWindowPrefab))
        window->PrintOnWindow(text::WindowTexts::InfiniteModeTitle(),
                              text::WindowTexts::InfiniteModeDescription(), false, false);
}

}  // namespace korv::screens::menus
