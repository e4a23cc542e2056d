#pragma once

#include <memory>

#include "data/NPCAssetInfo.h"

namespace korv::day {

class NPCQueue;

/// A customer's figure in the shop as the queue sees it: its place (5 outside, 4 just inside the
/// door, 3 to 1 waiting, 0 at the counter), whether it walks in, moves up and speaks. The figure
/// screen draws and animates it; here a move takes one frame.
class CustomerFigure {
public:
    static constexpr int OUTSIDE = 5;
    static constexpr int DOOR = 4;
    static constexpr int COUNTER = 0;

    /// Outside, carrying the shared visit.
    explicit CustomerFigure(std::shared_ptr<data::NPCAssetInfo> info) : info(std::move(info)) {}

    const std::shared_ptr<data::NPCAssetInfo>& Info() const { return info; }
    bool ImFirst() const { return imFirst; }
    void SetImFirst(bool v) { imFirst = v; }
    int ActualPosition() const { return actualPosition; }
    bool Entered() const { return actualPosition < OUTSIDE; }
    /// At the counter and presented.
    bool Speaking() const { return speaking; }

    /// Walks in to the place by the door.
    void EnterShop() { actualPosition = DOOR; }
    /// Placed straight at a place; at the counter the visit starts at once.
    void SkipQueueTo(int position, NPCQueue& queue);
    /// One frame: moves up one place when the place ahead is free; reaching the counter starts
    /// the visit.
    void Step(NPCQueue& queue);

private:
    void BeginSpeech(NPCQueue& queue);

    std::shared_ptr<data::NPCAssetInfo> info;
    bool imFirst = false;
    int actualPosition = OUTSIDE;
    bool speaking = false;
};

}  // namespace korv::day
