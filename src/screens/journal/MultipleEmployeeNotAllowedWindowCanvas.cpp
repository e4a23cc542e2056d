/*
 * Fills the GenericWindow on its own object with the warning title and text; the employee type
 * passed in is not used, so the wording is the same for every kind.
 */
#include "screens/journal/MultipleEmployeeNotAllowedWindowCanvas.h"

#include "engine/GameObject.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void MultipleEmployeeNotAllowedWindowCanvas::Initialize(data::EmployeeType) {
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::TextManager::Warning(), text::TextManager::AlreadyHaveEmployee(), false,
                              false);
}

}  // namespace korv::screens::journal
