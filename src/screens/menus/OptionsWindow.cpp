/*
 * Connects the options widgets to OptionsService, which holds the values. Awake looks the widgets
 * up by path, Start fills them from the stored options, and the handlers write changes back and
 * play a tick. Music volume takes one step more, as MusicPlayer must reread the stored value for
 * the running clip to follow. Widgets are held as handles and checked before use, so a layout that
 * lacks one still works for the rest.
 */
#include "screens/menus/OptionsWindow.h"

#include "data/Platform.h"
#include "day/LevelManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/MusicPlayer.h"
#include "storage/OptionsService.h"

namespace korv::screens::menus {

using storage::OptionsService;

namespace {

// Gives an empty handle when the path leads to no object, so callers need only test the handle.
template <class T>
engine::Handle<T> Find(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The handler strings are the names under which the methods can be bound to widgets; they must
// stay in step with whatever refers to them.
void OptionsWindow::Describe(engine::TypeBuilder& type) {
    type.Property("quitWindowCanvasPrefab", &OptionsWindow::quitWindowCanvasPrefab)
        .Property("PrivacySettingsWindowCanvasPrefab", &OptionsWindow::PrivacySettingsWindowCanvasPrefab)
        .Property("ticSound", &OptionsWindow::ticSound)
        .Property("buttonSound", &OptionsWindow::buttonSound)
        .Handler("ButtonMore", &OptionsWindow::ButtonMore)
        .Handler("ButtonLess", &OptionsWindow::ButtonLess)
        .Handler("HideTutorialButton", &OptionsWindow::HideTutorialButton)
        .Handler("ShowTutorialButton", &OptionsWindow::ShowTutorialButton)
        .Handler("ChangeAnimationToggle", &OptionsWindow::ChangeAnimationToggle)
        .Handler("ChangeShowBetaUpdatesToggle", &OptionsWindow::ChangeShowBetaUpdatesToggle)
        .Handler("PrivacySettingsButton", &OptionsWindow::PrivacySettingsButton)
        .Handler("GoBackToMenuButton", &OptionsWindow::GoBackToMenuButton)
        .Handler("QuitGameButton", &OptionsWindow::QuitGameButton)
        .Handler("XButton", &OptionsWindow::XButton)
        .Handler("CloseByBackButton", &OptionsWindow::CloseByBackButton);
}

// The paths are relative to the window's own object and must match its layout. A renamed child
// yields an empty handle, and its option then silently stops being filled or changed.
void OptionsWindow::Awake() {
    engine::GameObject& root = Owner();
    sfx = GetComponent<engine::AudioSource>();
    fxSlider = Find<engine::Slider>(root, "Options/FXVolume/Slider");
    musicSlider = Find<engine::Slider>(root, "Options/MusicVolume/Slider");
    skipAnimationToggle = Find<engine::Toggle>(root, "Options/SkipAnimation/Toggle");
    showBetaUpdatesToggle = Find<engine::Toggle>(root, "Options/ShowBetaUpdates/Toggle");
    hideTutorialButton = Find<engine::Image>(root, "Options/Tips/HideTutorialButton");
    showTutorialButton = Find<engine::Image>(root, "Options/Tips/ShowTutorialButton");
    showBetaUpdateField = root.Find("Options/ShowBetaUpdates");
    showPrivacySettingsButton = root.Find("Options/PrivacySettingsButton");
}

// Uses the handles from Awake. Values are set without notifying, so filling the window does not
// run the change handlers, which would save the options again and play ticks.
void OptionsWindow::Start() {
    if (auto* slider = fxSlider.Get())
        slider->SetValueWithoutNotify(OptionsService::EffectsVolume());
    if (auto* slider = musicSlider.Get())
        slider->SetValueWithoutNotify(OptionsService::MusicVolume());
    if (auto* toggle = skipAnimationToggle.Get())
        toggle->SetIsOnWithoutNotify(OptionsService::SkipQueue());
    if (auto* toggle = showBetaUpdatesToggle.Get())
        toggle->SetIsOnWithoutNotify(OptionsService::ShowBetaUpdates());
    TintTutorialButtons(OptionsService::AllTutorialTipsAreHidden(),
                        OptionsService::AllTutorialTipsAreVisible());
    // In the main menu itself there is nothing to go back to, so that button is hidden.
    if (GetEngine().ActiveSceneName() == data::EnumName(day::SceneNames::AA_MainMenu))
        if (engine::GameObject* back = Owner().Find("Options/GoBackToMenuButton"))
            back->SetActive(false);
    if (auto* source = sfx.Get(); source && buttonSound.clip) {
        source->SetClip(buttonSound.clip);
        ScreenUtils::PlayEffectAudioSource(source);
    }
    // The beta notice option and the privacy button are shown only on Android and iPhone, and
    // switched off elsewhere.
    bool phone = data::PlatformProfile::Current() == data::Platform::Android ||
                 data::PlatformProfile::Current() == data::Platform::IPhone;
    for (auto* object : {showBetaUpdateField.Get(), showPrivacySettingsButton.Get()})
        if (object)
            object->SetActive(phone);
}

// The flags are independent: with some tips hidden and others visible both are false, and both
// buttons take the unselected colour.
void OptionsWindow::TintTutorialButtons(bool allHidden, bool allVisible) {
    if (auto* image = hideTutorialButton.Get())
        image->SetColor(allHidden ? selectedButtonColor : unselectedButtonColor);
    if (auto* image = showTutorialButton.Get())
        image->SetColor(allVisible ? selectedButtonColor : unselectedButtonColor);
}

void OptionsWindow::Tic() {
    if (auto* source = sfx.Get(); source && ticSound.clip) {
        source->SetClip(ticSound.clip);
        ScreenUtils::PlayEffectAudioSource(source);
    }
}

// Moves one volume by a signed step, for example from 0.5 to 0.55 with a step of 0.05. An unknown
// element is ignored, and so is a step beyond a limit already reached; neither plays a tick.
void OptionsWindow::ChangeVolume(const std::string& element, float step) {
    bool music = element == MUSIC_BUTTON;
    if (!music && element != FX_BUTTON)
        return;
    float volume = music ? OptionsService::MusicVolume() : OptionsService::EffectsVolume();
    if ((step > 0 && volume >= 1) || (step < 0 && volume <= 0))
        return;
    if (music) {
        OptionsService::SetMusicVolume(volume + step);
        // The slider shows what the service reports after saving, not the sum computed here.
        if (auto* slider = musicSlider.Get())
            slider->SetValueWithoutNotify(OptionsService::MusicVolume());
        // Must follow the save, because the player reads the stored volume.
        if (auto* player = MusicPlayer::Instance())
            player->UpdateMusicVolume();
    } else {
        OptionsService::SetEffectsVolume(volume + step);
        if (auto* slider = fxSlider.Get())
            slider->SetValueWithoutNotify(OptionsService::EffectsVolume());
    }
    // Comes after the save, so an effects change is already stored when the tick plays.
    Tic();
}

void OptionsWindow::ButtonMore(std::string element) {
    ChangeVolume(element, VOLUME_INCREMENT);
}

void OptionsWindow::ButtonLess(std::string element) {
    ChangeVolume(element, -VOLUME_INCREMENT);
}

// Tints the buttons directly, without asking the service again, since hiding everything leaves
// only one possible state.
void OptionsWindow::HideTutorialButton() {
    TintTutorialButtons(true, false);
    OptionsService::HideAllTutorialTips();
    Tic();
}

void OptionsWindow::ShowTutorialButton() {
    TintTutorialButtons(false, true);
    OptionsService::ShowAllTutorialTips();
    Tic();
}

// Reads the toggle's new state and stores it, so it has to run after the toggle has flipped.
void OptionsWindow::ChangeAnimationToggle() {
    if (auto* toggle = skipAnimationToggle.Get())
        OptionsService::SetSkipQueue(toggle->IsOn());
    Tic();
}

void OptionsWindow::ChangeShowBetaUpdatesToggle() {
    if (auto* toggle = showBetaUpdatesToggle.Get())
        OptionsService::SetShowBetaUpdates(toggle->IsOn());
    Tic();
}

void OptionsWindow::PrivacySettingsButton() {
    ScreenUtils::OpenWindow(GetEngine(), PrivacySettingsWindowCanvasPrefab);
}

// The window is destroyed even when no level manager exists and no scene is loaded.
void OptionsWindow::GoBackToMenuButton() {
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadMainMenu(true);
    Destroy(Owner());
}

// The new window gets the name LevelManager defines for the quit canvas; if none was opened,
// nothing is named. The options window stays open.
void OptionsWindow::QuitGameButton() {
    if (auto* window = ScreenUtils::OpenWindow(GetEngine(), quitWindowCanvasPrefab))
        window->SetName(day::LevelManager::QUIT_CANVAS_NAME);
}

void OptionsWindow::XButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::menus
