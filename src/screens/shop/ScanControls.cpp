/*
 * Opens the scan window for the customer at the counter, in item or customer mode. Both button
 * handlers end in Scan, which checks the queue, the figure and its data before any window is
 * created.
 */
#include "screens/shop/ScanControls.h"

#include "day/CustomerFigure.h"
#include "day/NPCQueue.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/shop/ScanWindowCanvas.h"

namespace korv::screens::shop {

void ScanControls::Describe(engine::TypeBuilder& type) {
    type.Property("scanWindowPrefab", &ScanControls::scanWindowPrefab)
        .Handler("ScanItem", &ScanControls::ScanItem)
        .Handler("ScanNPC", &ScanControls::ScanNPC);
}

// Nobody stands at the counter when the day starts.
void ScanControls::Start() {
    for (engine::Button* b : Owner().GetComponentsInChildren<engine::Button>(true))
        b->SetInteractable(false);
}

void ScanControls::ScanItem() {
    Scan(true);
}

void ScanControls::ScanNPC() {
    Scan(false);
}

void ScanControls::Scan(bool isItem) {
    day::NPCQueue* queue = day::NPCQueue::Instance();
    if (!queue || queue->VisibleCustomerQueue().empty())
        return;
    // Only the front of the queue can be scanned, and only once it has reached the counter. Info()
    // is tested because the scan window reads it without a check of its own.
    day::CustomerFigure* figure = queue->VisibleCustomerQueue().front().Get();
    if (!figure || figure->ActualPosition() != day::CustomerFigure::COUNTER || !figure->Info())
        return;
    const data::NPC& npc = figure->Info()->Npc();
    // A recurrent character may come without an item. That blocks only the item scan; ScanNPC
    // still works.
    if (isItem && npc.Type() == data::NPCType::RECURRENT && !npc.Item().BaseItem())
        return;
    auto* window = ScreenUtils::OpenWindowWith<ScanWindowCanvas>(GetEngine(), scanWindowPrefab);
    if (!window)
        return;
    scanWindow = &window->Owner();
    window->Initialize(*figure, isItem);
}

}  // namespace korv::screens::shop
