/*
 * Fills an employee's notebook page and runs its one action button, which either fires the
 * employee or stops the task at hand. Initialize stores a copy of the employee, and the later
 * handlers work from that copy. The shop is asked for a task both when the page is filled and
 * again on a click, so the window that opens follows the state at click time and not the label.
 * The stop-task window receives a pointer to this page and calls TaskStopped on it once the task
 * has been removed.
 */
#include "screens/journal/EmployeeRecord.h"

#include "data/EmployeeTypeMethods.h"
#include "data/Utils.h"
#include "day/MainGameDirector.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/EmployeeFireWindowCanvas.h"
#include "screens/journal/EmployeeStopTaskWindowCanvas.h"
#include "screens/menus/HelpButton.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

namespace {

// With no director the answer is false, so the fire button is then shown but can't be clicked.
bool IsStartDay() {
    auto* director = day::MainGameDirector::Instance();
    return director && director->IsStartDay();
}

}  // namespace

void EmployeeRecord::Describe(engine::TypeBuilder& type) {
    type.Handler("EmployeeButton", &EmployeeRecord::EmployeeButton)
        .Handler("HelpButton", &EmployeeRecord::HelpButton)
        .Property("EmployeeFireWindowPrefab", &EmployeeRecord::EmployeeFireWindowPrefab)
        .Property("EmployeeStopTaskWindowPrefab", &EmployeeRecord::EmployeeStopTaskWindowPrefab)
        .Property("expStarSprite", &EmployeeRecord::SetExpStarSprite)
        .Property("estimateIcon", &EmployeeRecord::SetEstimateIcon)
        .Property("repairIcon", &EmployeeRecord::SetRepairIcon)
        .Property("forgeIcon", &EmployeeRecord::SetForgeIcon)
        .FindsChild("Details/NameValue")
        .FindsChild("Details/ProfessionValue")
        .FindsChild("Details/EffectValue")
        .FindsChild("Details/CostValue")
        .FindsChild("Details/ExperienceValue")
        .FindsChild("Image")
        .FindsChild(BUTTON_LABEL_PATH)
        .FindsChild(TaskElements::ICON_PATH)
        .FindsChild(TaskElements::SLIDER_PATH);
}

// Nothing is cleared first: a value whose child object or sprite isn't found keeps what the page
// already showed.
void EmployeeRecord::Initialize(const data::Employee& emp) {
    employee = emp;
    const data::EmployeeType type = employee.EmployeeType();
    SetText("Details/NameValue", employee.Generality().getFullName());
    SetText("Details/ProfessionValue",
            text::TextManager::ToUpperCaseFirstLetter(data::EmployeeTypeMethods::getDescription(type)));
    SetText("Details/EffectValue", data::EmployeeTypeMethods::IsEmployeeActive(type)
                                       ? text::TextManager::GenerateActiveNPCEffectDescription(employee)
                                       : text::TextManager::GeneratePassiveNPCEffectDescription(employee));
    SetText("Details/CostValue", data::Utils::GetLocalizedStringForMoney(employee.Cost()));
    auto portrait = data::EmployeeTypeMethods::GetEmployeePortrait(type, employee.Level(), true);
    auto* bundles = storage::AssetBundleManager::Instance();
    if (portrait && bundles) {
        const auto sheet = bundles->GetEmployeeSpritesheet(portrait->sheetName);
        // The index must lie below the sheet's size: a sheet of 4 pictures accepts up to 3, and an
        // index of 4 leaves the image as it was.
        if (portrait->pictureIndex < static_cast<int>(sheet.size()))
            Owner().Find("Image")->GetComponent<engine::Image>()->SetSprite(
                sheet[static_cast<std::size_t>(portrait->pictureIndex)]);
    }
    // Stars are numbered from 1, so level 3 paints Liv1, Liv2 and Liv3. Stars above the level are
    // not touched, and a star missing from the page is skipped.
    for (int star = 1; star <= employee.Level(); ++star)
        if (engine::GameObject* liv = Owner().Find("Details/ExperienceValue/Liv" + std::to_string(star)))
            liv->GetComponent<engine::Image>()->SetSprite(expStarSprite);
    auto* shop = rules::ShopManager::Instance();
    // A running task decides the button: it then stops the task and is enabled at any time of day.
    // The early return keeps the code below from hiding the task area again and relabelling the
    // button.
    if (const data::EmployeeTask* task = shop->GetTaskByEmployee(employee)) {
        SetButton(text::TextManager::StopTask(), true);
        // The task holds only the item's id. If the shop no longer finds that item, the task area
        // isn't filled, but the button can still stop the task.
        if (const data::InventoryItem* item = shop->FindInventoryItem(task->InventoryItemId()))
            TaskElements::Show(Owner(), icons, *task, employee, item->Item());
        return;
    }
    TaskElements::Hide(Owner());
    SetButton(text::TextManager::FireEmployee(), IsStartDay());
}

void EmployeeRecord::EmployeeButton() {
    // The flag is set only while this handler runs, so it blocks a nested call. It is cleared at
    // the end whether or not a window opened.
    if (buttonPressed)
        return;
    buttonPressed = true;
    if (const data::EmployeeTask* task = rules::ShopManager::Instance()->GetTaskByEmployee(employee)) {
        // The window gets this page as well as the task, so that it can report back through
        // TaskStopped.
        if (auto* window = ScreenUtils::OpenWindowWith<EmployeeStopTaskWindowCanvas>(
                GetEngine(), EmployeeStopTaskWindowPrefab))
            window->Initialize(*task, this);
    } else if (auto* window = ScreenUtils::OpenWindowWith<EmployeeFireWindowCanvas>(
                   GetEngine(), EmployeeFireWindowPrefab)) {
        window->Initialize(employee);
    }
    buttonPressed = false;
}

void EmployeeRecord::HelpButton() {
    if (engine::GameObject* help = Owner().Find("HelpButton"))
        if (auto* button = help->GetComponent<menus::HelpButton>())
            button->EmployeeRecordHelpButton(employee.EmployeeType());
}

// Doesn't ask the shop whether the task is gone, so call it only after the task has been removed.
// Otherwise the label would offer firing while EmployeeButton still opened the stop-task window.
void EmployeeRecord::TaskStopped() {
    TaskElements::Hide(Owner());
    SetButton(text::TextManager::FireEmployee(), IsStartDay());
}

void EmployeeRecord::SetText(const char* path, const std::string& text) {
    if (engine::GameObject* object = Owner().Find(path))
        object->GetComponent<engine::Text>()->SetText(text);
}

void EmployeeRecord::SetButton(const std::string& label, bool interactable) {
    SetText(BUTTON_LABEL_PATH, label);
    if (engine::GameObject* object = Owner().Find(BUTTON_PATH))
        object->GetComponent<engine::Button>()->SetInteractable(interactable);
}

}  // namespace korv::screens::journal
