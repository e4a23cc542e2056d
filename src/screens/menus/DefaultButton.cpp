/*
 * Turns a press of Return into a click on the button of the same object. LateUpdate checks that
 * the button can be used, and OnTop compares the window around it with the last closable object in
 * the scene.
 */
#include "screens/menus/DefaultButton.h"

#include "day/LevelManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputState.h"
#include "engine/SceneGraph.h"

namespace korv::screens::menus {

void DefaultButton::Describe(engine::TypeBuilder&) {}

void DefaultButton::LateUpdate() {
    if (!Input().GetKeyDown(engine::Key::Return))
        return;
    auto* button = GetComponent<engine::Button>();
    if (button && button->Interactable() && Owner().ActiveInHierarchy() && OnTop())
        button->OnClick().Invoke();
}

bool DefaultButton::OnTop() const {
    const engine::GameObject* window = &Owner();
    // The walk starts at the owner itself and ends at null when no ancestor has the tag; null is
    // accepted only if the scene has no closable object.
    while (window && window->Tag() != day::LevelManager::CLOSABLE_TAG)
        window = window->Parent();
    auto closable = Scene().FindObjectsWithTag(day::LevelManager::CLOSABLE_TAG);
    return closable.empty() ? window == nullptr : closable.back() == window;
}

}  // namespace korv::screens::menus
