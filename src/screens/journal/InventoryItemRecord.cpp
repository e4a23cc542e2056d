/*
 * Shows an inventory item's page and handles its task, trash and lock buttons. The page keeps only
 * the item's id and looks the item up in the shop for each action, so a handler does nothing once
 * the item is gone. Initialize draws everything and, through SetTaskButtons, also works out the
 * repair and estimate prices that TaskButton later passes to the task window. The three click
 * handlers share one flag, so none of them can run inside another.
 */
#include "screens/journal/InventoryItemRecord.h"

#include "data/EmployeeTypeMethods.h"
#include "data/QualityMethods.h"
#include "data/RarityMethods.h"
#include "data/TutorialTip.h"
#include "data/Utils.h"
#include "day/MainGameDirector.h"
#include "day/NPCQueue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/TaccuinoWindowCanvas.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "screens/shop/ItemAsset.h"
#include "screens/shop/ShopAsset.h"
#include "screens/shop/TaskWindow.h"
#include "screens/shop/TrashItemWindowCanvas.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

namespace {

// False without a director, which disables the lock and task buttons.
bool IsStartDay() {
    auto* director = day::MainGameDirector::Instance();
    return director && director->IsStartDay();
}

bool IsMainGame() {
    auto* director = day::MainGameDirector::Instance();
    return director && director->IsMainGame();
}

engine::Color Colour(const data::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Visibility and clickability are separate, so a button can be visible but disabled. An unset
// button is skipped.
void Show(engine::Button* button, bool shown, bool interactable) {
    if (!button)
        return;
    button->Owner().SetActive(shown);
    button->SetInteractable(interactable);
}

}  // namespace

void InventoryItemRecord::Describe(engine::TypeBuilder& type) {
    type.Handler("TaskButton", &InventoryItemRecord::TaskButton)
        .Handler("TrashItemButton", &InventoryItemRecord::TrashItemButton)
        .Handler("LockItemButton", &InventoryItemRecord::LockItemButton)
        .Property("taskWindowPrefab", &InventoryItemRecord::taskWindowPrefab)
        .Property("trashItemWindowPrefab", &InventoryItemRecord::trashItemWindowPrefab)
        .Property("lockedItemSprite", &InventoryItemRecord::SetLockedItemSprite)
        .Property("unlockedItemSprite", &InventoryItemRecord::SetUnlockedItemSprite)
        .Property("lockButtonImage", &InventoryItemRecord::lockButtonImage)
        .Property("itemImage", &InventoryItemRecord::itemImage)
        .Property("conditionsLayer", &InventoryItemRecord::conditionsLayer)
        .Property("description", &InventoryItemRecord::description)
        .Property("conditions", &InventoryItemRecord::conditions)
        .Property("rarity", &InventoryItemRecord::rarity)
        .Property("estimatedPriceValue", &InventoryItemRecord::estimatedPriceValue)
        .Property("paidValue", &InventoryItemRecord::paidValue)
        .Property("timbroFake", &InventoryItemRecord::timbroFake)
        .Property("timbroExpert", &InventoryItemRecord::timbroExpert)
        .Property("repairButton", &InventoryItemRecord::repairButton)
        .Property("estimateButton", &InventoryItemRecord::estimateButton)
        .Property("forgeButton", &InventoryItemRecord::forgeButton)
        .Property("trashItemButton", &InventoryItemRecord::trashItemButton)
        .Property("repairIcon", &InventoryItemRecord::SetRepairIcon)
        .Property("estimateIcon", &InventoryItemRecord::SetEstimateIcon)
        .Property("forgeIcon", &InventoryItemRecord::SetForgeIcon)
        .Property("lockUnlockSound", &InventoryItemRecord::SetLockUnlockSound)
        .FindsChild(TaskElements::ICON_PATH)
        .FindsChild(TaskElements::SLIDER_PATH);
}

// Returns null when the shop has no item with the stored id, so callers must check the result.
data::InventoryItem* InventoryItemRecord::Item() const {
    return rules::ShopManager::Instance()->FindInventoryItem(inventoryItemId);
}

// Only the id is taken from the argument; everything drawn comes from the shop's own entry. If the
// id isn't found, the page stays as it was.
void InventoryItemRecord::Initialize(const data::InventoryItem& shown) {
    inventoryItemId = shown.Id();
    data::InventoryItem* inventoryItem = Item();
    if (!inventoryItem)
        return;
    data::Item& item = inventoryItem->Item();
    if (auto* bundles = storage::AssetBundleManager::Instance(); bundles && item.BaseItem() && itemImage)
        itemImage->SetSprite(bundles->GetItemSprite(item.BaseItem()->SpriteName()));
    if (engine::Image* overlay = conditionsLayer.Get())
        shop::ItemAsset::SetConditionSprite(item.Quality(), *overlay);
    SetText(description, text::TextManager::ToUpperCaseFirstLetter(item.Description()));
    SetText(conditions, data::QualityMethods::getDescription(item.Quality()));
    if (engine::Text* label = conditions.Get())
        label->SetColor(Colour(data::QualityMethods::getColor(item.Quality())));
    SetText(rarity, data::RarityMethods::getDescription(item.FinalRarity()));
    if (engine::Text* label = rarity.Get())
        label->SetColor(Colour(data::RarityMethods::getColor(item.FinalRarity())));
    // An estimated price of 0 means there is no price to show, so the page prints question marks
    // instead of a zero amount.
    SetText(estimatedPriceValue,
            inventoryItem->EstimatedPrice() == 0
                ? std::string("$ ???")
                : data::Utils::GetLocalizedStringForMoney(inventoryItem->EstimatedPrice()));
    SetText(paidValue, data::Utils::GetLocalizedStringForMoney(inventoryItem->Payed()));
    SetTaskButtons(*inventoryItem);
    auto* queue = day::NPCQueue::Instance();
    // The item can't be thrown away while the first customer in the queue is buying it. Outside
    // the main game, or without a queue, this is false and the trash button stays enabled.
    const bool wanted = IsMainGame() && queue && queue->IsFirstCustomerBuyingThisItem(*inventoryItem);
    Show(trashItemButton.Get(), true, !wanted);
    SetLockPicture(inventoryItem->Locked());
    // The lock can be changed only at the start of a day. The button sits on the same object as
    // the lock image.
    if (lockButtonImage)
        if (auto* button = lockButtonImage->Owner().GetComponent<engine::Button>())
            button->SetInteractable(IsStartDay());
    if (timbroFake)
        timbroFake->SetActive(inventoryItem->IdentifiedAsCounterfeit());
    if (timbroExpert)
        timbroExpert->SetActive(inventoryItem->EstimatedByExpert());
}

// An item with a task shows the task area and none of the task buttons. Otherwise the area is
// hidden, and each button is visible if the shop has an employee of its type and clickable if a
// task could start now.
void InventoryItemRecord::SetTaskButtons(const data::InventoryItem& inventoryItem) {
    auto* shop = rules::ShopManager::Instance();
    const data::Item& item = inventoryItem.Item();
    if (const data::EmployeeTask* task = shop->GetTaskByItem(inventoryItem)) {
        for (engine::Button* button : {repairButton.Get(), estimateButton.Get(), forgeButton.Get()})
            Show(button, false, false);
        if (const data::Employee* employee = shop->GetEmployee(task->EmployeeId()))
            TaskElements::Show(Owner(), icons, *task, *employee, item);
        return;
    }
    TaskElements::Hide(Owner());
    const bool startDay = IsStartDay();
    const auto restorers = shop->GetTaskableEmployeeList(data::EmployeeType::RESTORER);
    // Restoring needs a restorer who can take a task, a quality other than VERY_GOOD, and the
    // start of a day.
    const bool canRestore = !restorers.empty() && item.Quality() != data::Quality::VERY_GOOD && startDay;
    // The price is that of the highest-level restorer available. It is computed only when
    // canRestore holds, which guarantees a non-empty list; otherwise restoreCost keeps its
    // previous value, 0 at first.
    if (canRestore)
        restoreCost = data::Utils::GetHighestLevelEmployee(restorers)->GetTaskCost(item);
    Show(repairButton.Get(), shop->HasEmployee(data::EmployeeType::RESTORER), canRestore);
    const auto experts = shop->GetTaskableEmployeeList(data::EmployeeType::EXPERT);
    // An item already estimated by an expert can't be estimated again. The price follows the same
    // pattern as for restoring.
    const bool canEstimate = !experts.empty() && !inventoryItem.EstimatedByExpert() && startDay;
    if (canEstimate)
        estimateCost = data::Utils::GetHighestLevelEmployee(experts)->GetTaskCost(item);
    Show(estimateButton.Get(), shop->HasEmployee(data::EmployeeType::EXPERT), canEstimate);
    // Forging is ruled out for an item identified as counterfeit and for one with a context or a
    // personality. No price is stored here, because TaskCost returns 0 for a forger.
    const bool canForge = !shop->GetTaskableEmployeeList(data::EmployeeType::FORGER).empty() &&
                          !inventoryItem.IdentifiedAsCounterfeit() && !item.HasContext() &&
                          !item.HasPersonality() && startDay;
    Show(forgeButton.Get(), shop->HasEmployee(data::EmployeeType::FORGER), canForge);
}

// The expert and restorer prices are those last set by SetTaskButtons, so the page must be
// initialized first. Types without a task button give -1.
int InventoryItemRecord::TaskCost(data::EmployeeType type) const {
    switch (type) {
        case data::EmployeeType::EXPERT:
            return estimateCost;
        case data::EmployeeType::RESTORER:
            return restoreCost;
        case data::EmployeeType::FORGER:
            return 0;
        default:
            return -1;
    }
}

// The type's name is turned into a type to find the price, and also goes to the window unchanged.
void InventoryItemRecord::TaskButton(std::string employeeType) {
    data::InventoryItem* item = Item();
    if (buttonPressed || !item)
        return;
    buttonPressed = true;
    if (auto* window = ScreenUtils::OpenWindowWith<shop::TaskWindow>(GetEngine(), taskWindowPrefab))
        window->Initialize(*item, TaskCost(data::EmployeeTypeMethods::getEmployeeType(employeeType)),
                           employeeType);
    buttonPressed = false;
}

void InventoryItemRecord::TrashItemButton() {
    data::InventoryItem* item = Item();
    if (buttonPressed || !item)
        return;
    buttonPressed = true;
    if (auto* window =
            ScreenUtils::OpenWindowWith<shop::TrashItemWindowCanvas>(GetEngine(), trashItemWindowPrefab))
        window->Initialize(*item);
    buttonPressed = false;
}

// Flips the item's lock and keeps the button picture and the shelves in step with it: unlocking
// puts the item's sprite back on the shelves, and locking takes it off.
void InventoryItemRecord::LockItemButton() {
    data::InventoryItem* item = Item();
    if (buttonPressed || !item)
        return;
    buttonPressed = true;
    // The sound needs the notebook, its audio source and a clip; if one is missing, the lock still
    // changes silently.
    if (auto* notebook = TaccuinoWindowCanvas::Instance(); notebook && notebook->Sfx() && lockUnlockSound) {
        notebook->Sfx()->SetClip(lockUnlockSound);
        ScreenUtils::PlayEffectAudioSource(notebook->Sfx());
    }
    // The scene may have no shelves, in which case only the item and the picture change.
    auto* shelves = Scene().FindObjectOfType<shop::ShopAsset>();
    if (item->Locked()) {
        item->SetLocked(false);
        SetLockPicture(false);
        if (shelves)
            shelves->AddSprite(item->Item());
    } else {
        // The tip belongs to locking only; unlocking never shows it.
        menus::TutorialWindowCanvas::ShowIfNotHidden(GetEngine(), data::TutorialTip::LOCK_ITEM);
        item->SetLocked(true);
        SetLockPicture(true);
        if (shelves)
            shelves->RemoveSprite(item->Item());
    }
    buttonPressed = false;
}

// Disables the estimate and repair buttons without hiding them; the forge and trash buttons are
// left as they are. A later SetTaskButtons sets the state afresh.
void InventoryItemRecord::DeactivateButtons() {
    for (engine::Button* button : {estimateButton.Get(), repairButton.Get()})
        if (button)
            button->SetInteractable(false);
}

void InventoryItemRecord::SetLockPicture(bool locked) {
    if (engine::Image* image = lockButtonImage.Get())
        image->SetSprite(locked ? lockedItemSprite : unlockedItemSprite);
}

void InventoryItemRecord::SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get())
        t->SetText(text);
}

}  // namespace korv::screens::journal
