/*
 * Connects the story's answers to the shop counter: the visit is found through the queue's first
 * figure, and a fake's estimate and picture go to the trade manager and the counter screen, each
 * skipped when absent.
 */
#include "day/EncounterCounter.h"

#include "day/NPCQueue.h"
#include "day/TradeManager.h"

namespace korv::day {

data::NPCAssetInfo* EncounterCounter::CounterVisit() {
    const auto& figures = queue->VisibleCustomerQueue();
    // The pointer is borrowed from the figure's shared visit and is null when the queue is empty
    // or the figure carries none.
    return figures.empty() ? nullptr : figures.front()->Info().get();
}

void EncounterCounter::ShowMafiaFake(const data::NPCAssetInfo& visit) {
    if (TradeManager* trade = TradeManager::Instance())
        trade->SetEstimatedPrice(visit.PcItemEstimatedPrice());
    if (CounterScreen* screen = queue->Screen())
        screen->ShowScanItem(visit);
}

}  // namespace korv::day
