/*
 * Confirms and carries out the removal of one inventory item. Initialize stores the item and fills
 * the window; OkButton plays the sound, destroys the window, removes the item by id and reopens
 * the notebook on the inventory tab.
 */
#include "screens/shop/TrashItemWindowCanvas.h"

#include "engine/GameObject.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/TaccuinoWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

void TrashItemWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &TrashItemWindowCanvas::OkButton)
        .Property("trashSound", &TrashItemWindowCanvas::SetTrashSound);
}

void TrashItemWindowCanvas::Initialize(const data::InventoryItem& inventoryItem) {
    item = inventoryItem;
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::TextManager::TrashItemTitle(), text::TextManager::TrashItemDescription(),
                              true, false);
}

void TrashItemWindowCanvas::OkButton() {
    // A window already waiting for destruction ignores further presses, so one confirmation
    // removes one item.
    if (Owner().PendingDestroy())
        return;
    auto* notebook = journal::TaccuinoWindowCanvas::Instance();
    // The notebook's source plays the sound, since this window is about to go.
    if (engine::AudioSource* sfx = notebook ? notebook->Sfx() : nullptr; sfx && trashSound) {
        sfx->SetClip(trashSound);
        ScreenUtils::PlayEffectAudioSource(sfx);
    }
    Destroy(Owner());
    rules::ShopManager::Instance()->RemoveItem(item.Id());
    // Comes after RemoveItem, so the tab is rebuilt without the item.
    if (notebook)
        notebook->Initialize(data::NotebookTab::INVENTORY, false);
}

}  // namespace korv::screens::shop
