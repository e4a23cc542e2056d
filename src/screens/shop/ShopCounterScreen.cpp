#include "screens/shop/ShopCounterScreen.h"

#include "day/NPCQueue.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "screens/shop/ItemAsset.h"
#include "screens/shop/TableGameInfo.h"

namespace korv::screens::shop {

void ShopCounterScreen::Start() {
    if (auto* queue = GetComponent<day::NPCQueue>())
        queue->SetScreen(this);
}

void ShopCounterScreen::ShowItem(const data::NPC& customer) {
    if (auto* item = Scene().FindObjectOfType<ItemAsset>())
        item->Initialize(customer);
}

void ShopCounterScreen::ClearTableItem() {
    if (auto* item = Scene().FindObjectOfType<ItemAsset>())
        item->Reset();
}

void ShopCounterScreen::SetInventoryButton(bool interactable) {
    if (auto* table = Scene().FindObjectOfType<TableGameInfo>())
        table->SetInventoryButton(interactable);
}

}  // namespace korv::screens::shop
