/*
 * Fills the shared GenericWindow on the same object with the quit question and turns its two
 * buttons into actions. OK passes a request to the level manager, while Cancel only removes the
 * window.
 */
#include "screens/menus/QuitGameWindowCanvas.h"

#include "day/LevelManager.h"
#include "engine/GameObject.h"
#include "screens/menus/GenericWindow.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

void QuitGameWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &QuitGameWindowCanvas::OkButton)
        .Handler("CancelButton", &QuitGameWindowCanvas::CancelButton);
}

void QuitGameWindowCanvas::Start() {
    if (auto* window = GetComponent<GenericWindow>())
        window->SetDescription(text::WindowTexts::GetQuitGameDescription());
}

void QuitGameWindowCanvas::OkButton() {
    // With no level manager the press does nothing and the window stays open.
    if (auto* levels = day::LevelManager::Instance())
        levels->QuitRequest();
}

void QuitGameWindowCanvas::CancelButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::menus
