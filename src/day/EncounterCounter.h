#pragma once

#include "data/NPCAssetInfo.h"
#include "rules/EncounterService.h"

namespace korv::day {

class NPCQueue;

/// The counter of the shop day as the story's answers reach it: the visit standing there is the
/// first of the queue's figures, and the mafia's fake becomes the trade's item and estimate.
class EncounterCounter final : public rules::EncounterCounter {
public:
    explicit EncounterCounter(NPCQueue& queue) : queue(&queue) {}

    data::NPCAssetInfo* CounterVisit() override;
    void ShowMafiaFake(const data::NPCAssetInfo& visit) override;

private:
    NPCQueue* queue;
};

}  // namespace korv::day
