/*
 * Registers the queue and the trade manager, the share of the day's components that DayRegistry
 * adds first.
 */
#include "day/DayComponents.h"

#include "day/NPCQueue.h"
#include "day/TradeManager.h"

namespace korv::day {

void DayComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<NPCQueue>();
    registry.Register<TradeManager>();
}

}  // namespace korv::day
