#include "screens/ScreenHooks.h"

#include "data/Log.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/MusicPlayer.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "storage/AssetBundleManager.h"

namespace korv::screens {

using storage::AssetBundleManager;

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
    data::Log::Info("The rate-us window is not part of this build yet");
}

void ScreenHooks::SetCurrentScene(day::SceneNames scene) {
    if (auto* player = menus::MusicPlayer::Instance())
        player->SetCurrentScene(scene);
}

}  // namespace korv::screens
