/*
 * Closes the endless-mode notice and, on OK, lets the game go on through the main menu or, if
 * there is none, through the end-game links. The toggle is looked up once on waking, and
 * HideTutorial stores its state independently of how the window is closed.
 */
#include "screens/menus/InfiniteModeWindowCanvas.h"

#include "data/TutorialTip.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "screens/menus/EndGameLinks.h"
#include "screens/menus/MainMenuManager.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "storage/OptionsService.h"

namespace korv::screens::menus {

void InfiniteModeWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &InfiniteModeWindowCanvas::OkButton)
        .Handler("HideTutorial", &InfiniteModeWindowCanvas::HideTutorial)
        .Handler("XButton", &InfiniteModeWindowCanvas::XButton)
        .Handler("CloseByBackButton", &InfiniteModeWindowCanvas::CloseByBackButton);
}

void InfiniteModeWindowCanvas::Awake() {
    if (engine::GameObject* object = Owner().Find(TutorialWindowCanvas::HIDE_TUTORIAL_TOGGLE_PATH))
        hideTutorialToggle = object->GetComponent<engine::Toggle>();
    // Setting it without notifying keeps this reset from being taken for a change by the player.
    if (auto* toggle = hideTutorialToggle.Get())
        toggle->SetIsOnWithoutNotify(false);
}

void InfiniteModeWindowCanvas::OkButton() {
    Destroy(Owner());
    // The true matters: without it the menu could open this notice again instead of loading the
    // game.
    if (auto* menu = Scene().FindObjectOfType<MainMenuManager>())
        menu->ContinueGame(true);
    else if (auto* links = Scene().FindObjectOfType<EndGameLinks>())
        links->ContinueGame(true);
}

void InfiniteModeWindowCanvas::HideTutorial() {
    auto* toggle = hideTutorialToggle.Get();
    // A missing toggle is stored as not hidden.
    storage::OptionsService::SetTutorialTipHidden(data::TutorialTip::INFINITE_MODE, toggle && toggle->IsOn());
}

void InfiniteModeWindowCanvas::XButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::menus
