/*
 * Asks for confirmation before firing one employee, whose record Initialize copies for the later
 * OK. OK closes the window, plays the sound through the notebook, fires the employee and reloads
 * the notebook's tab. Cancel only closes the window.
 */
#include "screens/journal/EmployeeFireWindowCanvas.h"

#include "engine/GameObject.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/TaccuinoWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void EmployeeFireWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &EmployeeFireWindowCanvas::OkButton)
        .Handler("CancelButton", &EmployeeFireWindowCanvas::CancelButton)
        .Property("fireSound", &EmployeeFireWindowCanvas::SetFireSound);
}

void EmployeeFireWindowCanvas::Initialize(const data::Employee& emp) {
    employee = emp;
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::TextManager::Warning(), text::TextManager::USureFireEmp(employee), true,
                              false);
}

void EmployeeFireWindowCanvas::OkButton() {
    // A destroyed window can still receive a second press while its destruction is pending; this
    // check keeps the employee from being fired twice.
    if (Owner().PendingDestroy())
        return;
    Destroy(Owner());
    auto* notebook = TaccuinoWindowCanvas::Instance();
    // The window goes at once, so the sound plays on the notebook's voice.
    if (engine::AudioSource* sfx = notebook ? notebook->Sfx() : nullptr; sfx && fireSound) {
        sfx->SetClip(fireSound);
        ScreenUtils::PlayEffectAudioSource(sfx);
    }
    rules::ShopManager::Instance()->Fire(employee);
    // Comes after Fire, so that the tab is reloaded when the employee has already been dismissed.
    if (notebook)
        notebook->Initialize(data::NotebookTab::EMPLOYEES, false);
}

void EmployeeFireWindowCanvas::CancelButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::journal
