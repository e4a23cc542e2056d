/*
 * Opens the notebook on a chosen tab and keeps this screen's buttons disabled until it closes.
 * Open starts a routine that triggers the canvas animation, prepares the notebook, waits, calls
 * TaccuinoGo on it and then waits for it to become inactive.
 */
#include "screens/journal/GameInfo.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "screens/journal/TaccuinoWindowCanvas.h"

namespace korv::screens::journal {

void GameInfo::Describe(engine::TypeBuilder& type) {
    type.Handler("EmployeeButton", &GameInfo::EmployeeButton)
        .Handler("InventoryButton", &GameInfo::InventoryButton)
        .Handler("PCButton", &GameInfo::PCButton)
        .Handler("WorldButton", &GameInfo::WorldButton)
        .Handler("SetButtonsInteractable", &GameInfo::SetButtonsInteractable)
        .Property("taccuinoWindow", &GameInfo::taccuinoWindow)
        .FindsInScene(START_DAY_CANVAS);
}

void GameInfo::SetButtonsInteractable(bool interactable) {
    for (engine::Button* button : Owner().GetComponentsInChildren<engine::Button>(true))
        button->SetInteractable(interactable);
}

void GameInfo::Open(data::NotebookTab tab) {
    // Disabled before the routine starts, so a second click can't start another one while the
    // notebook is on its way.
    SetButtonsInteractable(false);
    StartRoutine(OpenRoutine(tab));
}

engine::Routine GameInfo::OpenRoutine(data::NotebookTab tab) {
    if (engine::GameObject* canvas = Scene().Find(START_DAY_CANVAS))
        if (auto* animator = canvas->GetComponent<engine::Animator>())
            animator->SetTrigger("move");
    engine::GameObject* notebook = taccuinoWindow.Get();
    if (!notebook)
        co_return;
    notebook->SetActive(true);
    auto* canvas = notebook->GetComponent<TaccuinoWindowCanvas>();
    canvas->Initialize(tab, true);
    co_await engine::WaitForSeconds{SLIDE_IN_DELAY};
    // The handle is read again because the notebook may have gone during the wait; the earlier
    // pointer must not be used after it.
    if (engine::GameObject* still = taccuinoWindow.Get())
        still->GetComponent<TaccuinoWindowCanvas>()->TaccuinoGo();
    // The buttons come back when the notebook has closed and this screen is shown again.
    engine::WaitUntil closed{[this] {
        engine::GameObject* shown = taccuinoWindow.Get();
        // A notebook that no longer exists counts as closed, so the wait ends in that case too.
        return !shown || !shown->ActiveSelf();
    }};
    co_await closed;
    SetButtonsInteractable(true);
}

}  // namespace korv::screens::journal
