/*
 * Moves one customer toward the counter a place at a time: Update asks the queue whether the step
 * is allowed, WalkTo carries it out, and BeginSpeech hands the figure to the queue at place 0.
 * Inizialize puts the figure outside, where Update does nothing until EnterShop or SkipQueueTo has
 * run.
 */
#include "day/CustomerFigure.h"

#include "day/NPCQueue.h"
#include "engine/GameObject.h"

namespace korv::day {

void CustomerFigure::Describe(engine::TypeBuilder& type) {
    type.Handler("KillFirst", &CustomerFigure::KillFirst);
}

void CustomerFigure::Inizialize(std::shared_ptr<data::NPCAssetInfo> visit) {
    info = std::move(visit);
    actualPosition = OUTSIDE;
}

void CustomerFigure::EnterShop() {
    actualPosition = DOOR;
}

void CustomerFigure::SkipQueueTo(int position) {
    actualPosition = position;
    if (position == COUNTER) {
        imFirst = true;
        BeginSpeech();
    }
}

void CustomerFigure::KillFirst() {
    if (actualPosition == COUNTER)
        Destroy(Owner());
}

void CustomerFigure::Update() {
    NPCQueue* queue = NPCQueue::Instance();
    // Only places 1 to 4 get as far as asking the queue; a figure at 3 that gets leave walks to 2.
    if (moving || actualPosition <= COUNTER || actualPosition >= OUTSIDE || !queue ||
        !queue->CanIGo(actualPosition))
        return;
    // Set before WalkTo, because the base walk clears it again before it returns.
    moving = true;
    WalkTo(actualPosition - 1);
}

void CustomerFigure::WalkTo(int place) {
    Arrive(place);
    moving = false;
    if (place == COUNTER)
        BeginSpeech();
}

void CustomerFigure::BeginSpeech() {
    if (NPCQueue* queue = NPCQueue::Instance())
        queue->InitializeFirstNPC(*this);
}

}  // namespace korv::day
