#include "day/CustomerFigure.h"

#include "day/NPCQueue.h"

namespace korv::day {

void CustomerFigure::SkipQueueTo(int position, NPCQueue& queue) {
    actualPosition = position;
    if (position == COUNTER) {
        imFirst = true;
        BeginSpeech(queue);
    }
}

void CustomerFigure::Step(NPCQueue& queue) {
    if (actualPosition <= COUNTER || actualPosition >= OUTSIDE || !queue.CanIGo(actualPosition))
        return;
    --actualPosition;
    if (actualPosition == COUNTER)
        BeginSpeech(queue);
}

void CustomerFigure::BeginSpeech(NPCQueue& queue) {
    speaking = true;
    queue.InitializeFirstNPC(*this);
}

}  // namespace korv::day
