/*
 * Watches four numbers of the running game and announces their changes in a single shared pop-up,
 * and opens the notebook from its button. Start launches one routine per number; each compares the
 * current value with the last one it saw and passes the difference to Report, which picks text,
 * icon and colour. The pop-up's "Showing" flag makes the four routines take turns. The notebook
 * opens only after the table's own tab has gone out.
 */
#include "screens/shop/TableGameInfo.h"

#include <cstdlib>

#include "data/Utils.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

namespace {

engine::Color Colour(const data::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

void TableGameInfo::Describe(engine::TypeBuilder& type) {
    type.Handler("InventoryButton", &TableGameInfo::InventoryButton)
        .Handler("SetInventoryButton", &TableGameInfo::SetInventoryButton)
        .Property("taccuinoWindow", &TableGameInfo::taccuinoWindow)
        .Property("inventoryChangeElement", &TableGameInfo::inventoryChangeElement)
        .Property("inventoryButton", &TableGameInfo::inventoryButton)
        .Property("itemImage", &TableGameInfo::SetItemImage)
        .Property("employeeImage", &TableGameInfo::SetEmployeeImage)
        .Property("badGuyImage", &TableGameInfo::SetBadGuyImage)
        .Property("goodGuyImage", &TableGameInfo::SetGoodGuyImage)
        .Property("outcomeImage", &TableGameInfo::SetOutcomeImage);
}

void TableGameInfo::Start() {
    for (Watched watched : {Watched::Inventory, Watched::Employees, Watched::Reputation, Watched::Outcomes})
        StartRoutine(Watch(watched));
}

// Without a game or shop manager the answer is -1, which Watch takes as "no value" rather than as
// a count.
int TableGameInfo::Value(Watched watched) const {
    auto* games = rules::GameManager::Instance();
    auto* shop = rules::ShopManager::Instance();
    if (!games || !shop)
        return -1;
    switch (watched) {
        case Watched::Inventory:
            return shop->GetNumberOfItemsInInventory();
        case Watched::Employees:
            return shop->TotalEmployeeCount();
        case Watched::Reputation:
            return games->Game().Reputation();
        case Watched::Outcomes:
            return games->Game().GetVisibleEncounterOutcomeListCount();
    }
    return -1;
}

engine::Routine TableGameInfo::Watch(Watched watched) {
    // Points at the member that belongs to this number, so each routine updates its own last value
    // and leaves the other three alone.
    int* last = watched == Watched::Inventory    ? &inventoryCount
                : watched == Watched::Employees  ? &employeeCount
                : watched == Watched::Reputation ? &reputationCount
                                                 : &outcomeCount;
    // A named wait: a temporary one in a loop is destroyed twice by g++ 12's coroutines.
    engine::WaitUntil changed{[this, watched, last] { return !PopUpShowing() && Value(watched) != *last; }};
    // Changes made while a pop-up shows are merged: if the inventory goes from 5 to 6 to 8 in that
    // time, one "+3" follows. A value that has returned to the old one by then is not announced.
    while (true) {
        co_await changed;
        const int value = Value(watched);
        // The first real value after -1 is only recorded, so loading a game announces nothing.
        // Outcomes are announced only when they grow: 4 to 2 is stored silently, and 2 to 3 then
        // shows the pop-up.
        if (*last != -1 && value != -1 && (watched != Watched::Outcomes || value > *last))
            Report(watched, value - *last);
        *last = value;
    }
}

void TableGameInfo::Report(Watched watched, int difference) {
    switch (watched) {
        case Watched::Inventory:
            return ShowInventoryChange(difference, itemImage);
        case Watched::Employees:
            return ShowInventoryChange(difference, employeeImage);
        case Watched::Reputation:
            return ShowReputationChange(difference);
        case Watched::Outcomes:
            return ShowOutcomeChange();
    }
}

// The sign is written separately because the number is formatted from its absolute value: -3
// becomes "-" and the localized 3, in red. Zero does not get here from Watch, which wakes only on
// a difference.
void TableGameInfo::ShowInventoryChange(int difference, const engine::SpritePtr& icon) {
    const std::string text =
        (difference > 0 ? "+" : "-") + data::Utils::GetLocalizedStringForNumber(std::abs(difference));
    ShowPopUp(
        text, icon,
        Colour(difference > 0 ? text::TextManager::GREEN_TEXT_COLOR : text::TextManager::RED_TEXT_COLOR));
}

// Only the direction is shown, by the icon; the text is left empty so that none remains from an
// earlier inventory change.
void TableGameInfo::ShowReputationChange(int difference) {
    ShowPopUp("", difference < 1 ? badGuyImage : goodGuyImage, Colour(text::TextManager::BLACK_TEXT_COLOR));
}

void TableGameInfo::ShowOutcomeChange() {
    ShowPopUp("", outcomeImage, Colour(text::TextManager::BLACK_TEXT_COLOR));
}

void TableGameInfo::ShowPopUp(const std::string& text, const engine::SpritePtr& icon,
                              const engine::Color& outline) {
    engine::GameObject* popUp = inventoryChangeElement.Get();
    // With no pop-up object the change is dropped, yet Watch still records the new value.
    if (!popUp)
        return;
    if (auto* label = popUp->Find("InventoryChangeText")) {
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->SetText(text);
            // Passes the current width back in, so only the outline's colour changes.
            t->SetOutline(t->OutlineWidth(), outline);
        }
    }
    if (auto* picture = popUp->Find("InventoryChangeIcon")) {
        if (auto* image = picture->GetComponent<engine::Image>()) {
            image->SetSprite(icon);
            image->SetColor({1, 1, 1, 1});
        }
        if (auto* t = picture->GetComponent<engine::Text>())
            t->SetOutline(t->OutlineWidth(), outline);
    }
    if (engine::Animator* animator = PopUpAnimator()) {
        // Held at once, so a watcher woken in the same frame waits for this one to be shown.
        animator->SetBool("Showing", true);
        animator->SetTrigger("ShowInventoryChange");
    }
}

// Without an animator nothing counts as showing, so the watchers are not held back.
bool TableGameInfo::PopUpShowing() const {
    engine::Animator* animator = PopUpAnimator();
    return animator && animator->GetBool("Showing");
}

engine::Animator* TableGameInfo::PopUpAnimator() const {
    engine::GameObject* popUp = inventoryChangeElement.Get();
    return popUp ? popUp->GetComponent<engine::Animator>() : nullptr;
}

void TableGameInfo::SetInventoryButton(bool interactable) {
    if (engine::Button* button = inventoryButton.Get())
        button->SetInteractable(interactable);
}

void TableGameInfo::InventoryButton() {
    // A second press while the tab is still going out is ignored, so the notebook is not opened
    // twice.
    if (opening)
        return;
    SetInventoryButton(false);
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetTrigger("taccuinoMGGoOut");
    StartRoutine(OpenNotebook());
}

engine::Routine TableGameInfo::OpenNotebook() {
    opening = true;
    engine::WaitUntil tabOut{[this] { return !isIn; }};
    co_await tabOut;
    // Cleared before the window is checked, so a missing notebook does not block later presses for
    // good.
    opening = false;
    engine::GameObject* notebook = taccuinoWindow.Get();
    if (!notebook)
        co_return;
    // The notebook is made active first, then told which tab to open on, and only then set going.
    notebook->SetActive(true);
    notebook->SendMessage("Initialize", NOTEBOOK_INVENTORY_TAB);
    notebook->SendMessage("TaccuinoGo");
}

}  // namespace korv::screens::shop
