/*
 * Confirms and carries out the stopping of one employee's task. Initialize keeps a copy of the
 * task and a handle to the page that opened the window; OkButton removes the task from the shop
 * and then tells that page, while CancelButton only closes the window.
 */
#include "screens/journal/EmployeeStopTaskWindowCanvas.h"

#include "engine/GameObject.h"
#include "rules/ShopManager.h"
#include "screens/journal/EmployeeRecord.h"
#include "screens/journal/TaccuinoWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void EmployeeStopTaskWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &EmployeeStopTaskWindowCanvas::OkButton)
        .Handler("CancelButton", &EmployeeStopTaskWindowCanvas::CancelButton);
}

void EmployeeStopTaskWindowCanvas::Initialize(const data::EmployeeTask& empTask, EmployeeRecord* empRecord) {
    task = empTask;
    employeeRecord = empRecord;
    // The employee is needed only for the question's text; if the shop doesn't find one, nothing
    // is printed.
    const data::Employee* employee = rules::ShopManager::Instance()->GetEmployee(task.EmployeeId());
    if (auto* window = GetComponent<menus::GenericWindow>(); window && employee)
        window->PrintOnWindow(text::TextManager::Warning(), text::TextManager::USureStopTask(*employee), true,
                              false);
}

void EmployeeStopTaskWindowCanvas::OkButton() {
    // A second click that arrives while the window is already due for destruction must not remove
    // the task again.
    if (Owner().PendingDestroy())
        return;
    Destroy(Owner());
    if (auto* notebook = TaccuinoWindowCanvas::Instance())
        notebook->PlayStopTaskSound();
    rules::ShopManager::Instance()->RemoveTask(task);
    // The page is reached through a handle, so an empty one just skips the update. The task is
    // removed first because TaskStopped resets the page without checking the shop.
    if (EmployeeRecord* record = employeeRecord.Get())
        record->TaskStopped();
}

void EmployeeStopTaskWindowCanvas::CancelButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::journal
