/*
 * Carries the day's requests for windows, tips and music over to the screens. Hooks() hands out
 * hooks that point back at this object, and a request made through them opens a window template on
 * the stored engine or goes on to the tutorial window or the music player. A message window that
 * does not open gives an empty handle, and without a music player a scene change does nothing.
 */
#include "screens/ScreenHooks.h"

#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/MusicPlayer.h"
#include "screens/menus/RateUsWindowCanvas.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "storage/AssetBundleManager.h"

namespace korv::screens {

using storage::AssetBundleManager;

// The hooks refer to this object and do not copy it, so it has to live as long as they are in use.
day::DayHooks ScreenHooks::Hooks() {
    day::DayHooks hooks;
    hooks.windows = this;
    hooks.music = this;
    return hooks;
}

engine::Handle<engine::GameObject> ScreenHooks::OpenMessage(const std::string& title, const std::string& text,
                                                            std::optional<data::WindowAudioType> sound) {
    auto* window =
        ScreenUtils::OpenWindowWith<menus::GenericWindow>(engine_, AssetBundleManager::GENERIC_BIG_WINDOW);
    if (!window)
        return {};
    // Only whether a sound was given is passed on, not which one.
    window->PrintOnWindow(title, text, sound.has_value(), false);
    return &window->Owner();
}

engine::Handle<engine::GameObject> ScreenHooks::OpenProcessing(const std::string& title,
                                                               const std::string& text) {
    auto* window =
        ScreenUtils::OpenWindowWith<menus::GenericWindow>(engine_, AssetBundleManager::GENERIC_WINDOW);
    if (!window)
        return {};
    // Only its caller closes it: the back key must leave it alone.
    window->Owner().SetTag("");
    window->PrintOnWindow(title, text, false, false);
    window->DisableOkButton();
    return &window->Owner();
}

void ScreenHooks::ShowTutorialTip(data::TutorialTip tip) {
    menus::TutorialWindowCanvas::ShowIfNotHidden(engine_, tip);
}

void ScreenHooks::ShowRateUs() {
    ScreenUtils::OpenWindow(engine_, AssetBundleManager::RATE_US_WINDOW);
}

void ScreenHooks::SetCurrentScene(day::SceneNames scene) {
    if (auto* player = menus::MusicPlayer::Instance())
        player->SetCurrentScene(scene);
}

}  // namespace korv::screens
