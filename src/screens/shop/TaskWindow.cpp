/*
 * Offers one paid job on one item and, once accepted, records it as an employee task. Initialize
 * must come first: it picks the employee, fills the texts and enables the button only if the cash
 * suffices. TaskButton then takes the payment, adds the task to the shop, refreshes the notebook
 * and destroys the window.
 */
#include "screens/shop/TaskWindow.h"

#include "data/EmployeeTypeMethods.h"
#include "data/Utils.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "screens/journal/TaccuinoWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

void TaskWindow::Describe(engine::TypeBuilder& type) {
    type.Handler("TaskButton", &TaskWindow::TaskButton).FindsChild(TASK_BUTTON_LABEL_PATH);
}

void TaskWindow::Initialize(const data::InventoryItem& invItem, int cost, const std::string& empType) {
    item = invItem;
    taskCost = cost;
    employeeType = data::EmployeeTypeMethods::getEmployeeType(empType);
    const auto free = rules::ShopManager::Instance()->GetTaskableEmployeeList(employeeType);
    // The employee is copied, since the list of free ones lasts only for this call.
    if (const data::Employee* best = data::Utils::GetHighestLevelEmployee(free))
        employee = *best;
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::TextManager::JobRequested(),
                              text::TextManager::JobRequestedDescription(employee, item.Item(), taskCost),
                              true, false);
    // Cash equal to the cost is enough: a cost of 500 passes with 500 and fails with 499.
    const bool affordable = rules::GameManager::Instance()->Game().Cash() >= taskCost;
    if (engine::GameObject* button = Owner().Find(TASK_BUTTON_PATH))
        button->GetComponent<engine::Button>()->SetInteractable(affordable);
    if (engine::GameObject* label = Owner().Find(TASK_BUTTON_LABEL_PATH))
        label->GetComponent<engine::Text>()->SetText(affordable ? text::TextManager::BeginTask()
                                                                : text::TextManager::NotEnoughMoney());
}

void TaskWindow::TaskButton() {
    auto* shop = rules::ShopManager::Instance();
    // The member is a copy from when the window opened, so the owned item is looked up again to
    // receive the new cost.
    data::InventoryItem* owned = shop->FindInventoryItem(item.Id());
    // A second press in the same frame, or an item gone meanwhile, starts nothing.
    if (started || !owned || !shop->GetEmployee(employee.Id()))
        return;
    started = true;
    rules::GameManager::Instance()->Game().Pay(taskCost);
    // The cost joins what the item has cost so far: 200 paid plus a task of 50 gives 250.
    owned->SetPayed(owned->Payed() + taskCost);
    data::EmployeeTask task;
    task.SetEmployeeId(employee.Id());
    task.SetInventoryItemId(owned->Id());
    task.SetLife(employee.GetTaskLife(owned->Item()));
    task.SetCost(taskCost);
    rules::GameManager::Instance()->Game().Shop().EmployeeTasks().push_back(task);
    // Refreshed after the push, so the page is filled with the task already listed.
    if (auto* notebook = journal::TaccuinoWindowCanvas::Instance())
        notebook->PopulatePage();
    Destroy(Owner());
}

}  // namespace korv::screens::shop
