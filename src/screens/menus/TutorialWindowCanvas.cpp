/*
 * Shows a gameplay tip and keeps its "hidden" setting in step with the toggle. ShowIfNotHidden is
 * the way in: it checks the stored setting, opens the window and calls Initialize. Awake must have
 * set the toggle before that, because Initialize stores the toggle's state for the tip.
 */
#include "screens/menus/TutorialWindowCanvas.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "storage/AssetBundleManager.h"
#include "storage/OptionsService.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

void TutorialWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("HideTutorial", &TutorialWindowCanvas::HideTutorial)
        .Handler("XButton", &TutorialWindowCanvas::XButton)
        .Handler("CloseByBackButton", &TutorialWindowCanvas::CloseByBackButton);
}

void TutorialWindowCanvas::Awake() {
    if (engine::GameObject* object = Owner().Find(HIDE_TUTORIAL_TOGGLE_PATH))
        hideTutorialToggle = object->GetComponent<engine::Toggle>();
    // Set without notifying: the tip is not known yet, and storing now would hide another one.
    if (auto* toggle = hideTutorialToggle.Get())
        toggle->SetIsOnWithoutNotify(true);
    if (auto* window = GetComponent<GenericWindow>())
        window->SetTitle(text::WindowTexts::TutorialTipTitle());
}

void TutorialWindowCanvas::Initialize(data::TutorialTip tip, bool withSound) {
    // Must be set before HideTutorial runs below, which stores the setting under this tip.
    tutorialTip = tip;
    if (auto* window = GetComponent<GenericWindow>())
        window->SetDescription(text::WindowTexts::TutorialTipText(tip));
    if (withSound)
        ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
    // Stores the choice at once, so a tip that was shown stays hidden even if the player closes
    // the window without touching the toggle.
    HideTutorial();
}

// Also runs as a handler, so switching the toggle off stores the tip as not hidden again. A
// missing toggle counts as off, and the tip will come back.
void TutorialWindowCanvas::HideTutorial() {
    auto* toggle = hideTutorialToggle.Get();
    storage::OptionsService::SetTutorialTipHidden(tutorialTip, toggle && toggle->IsOn());
}

void TutorialWindowCanvas::XButton() {
    Destroy(Owner());
}

void TutorialWindowCanvas::ShowIfNotHidden(engine::Engine& engine, data::TutorialTip tip) {
    if (storage::OptionsService::IsTutorialTipHidden(tip))
        return;
    if (auto* window = ScreenUtils::OpenWindowWith<TutorialWindowCanvas>(
            engine, storage::AssetBundleManager::TUTORIAL_WINDOW))
        window->Initialize(tip, true);
}

}  // namespace korv::screens::menus
