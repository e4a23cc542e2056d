#pragma once

#include <memory>
#include <string_view>

#include "data/NPCAssetInfo.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::day {

/// A customer's figure in the shop as the queue sees it: its place (5 outside, 4 just inside the
/// door, 3 to 1 waiting, 0 at the counter), whether it is walking, and its visit. Once a frame a
/// figure that stands still at places 1 to 4 asks the queue whether the place ahead is free and
/// walks there; reaching the counter starts the visit. This base walks a place in one frame; the
/// shop screen's figure walks with its animation and reports each place at its marked points.
class CustomerFigure : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CustomerFigure";
    static constexpr int OUTSIDE = 5;
    static constexpr int DOOR = 4;
    static constexpr int COUNTER = 0;
    static void Describe(engine::TypeBuilder& type);

    const std::shared_ptr<data::NPCAssetInfo>& Info() const { return info; }
    void SetInfo(std::shared_ptr<data::NPCAssetInfo> v) { info = std::move(v); }
    bool ImFirst() const { return imFirst; }
    void SetImFirst(bool v) { imFirst = v; }
    int ActualPosition() const { return actualPosition; }
    bool Moving() const { return moving; }

    /// Carries the visit, outside the door.
    void Inizialize(std::shared_ptr<data::NPCAssetInfo> visit);
    /// Walks in to the place by the door.
    virtual void EnterShop();
    /// Placed straight at a place; at the counter the visit starts at once.
    virtual void SkipQueueTo(int position);
    /// The visit at the counter has ended: the figure there goes; the others stay.
    void KillFirst();

protected:
    void Update() override;
    /// Starts the walk to `place`, the next one ahead; the walk reports Arrive and Settle.
    virtual void WalkTo(int place);
    /// The figure has reached a place.
    void Arrive(int place) { actualPosition = place; }
    void SetMoving(bool v) { moving = v; }
    /// At the counter: the queue presents the customer.
    void BeginSpeech();

private:
    std::shared_ptr<data::NPCAssetInfo> info;
    bool imFirst = false;
    int actualPosition = OUTSIDE;
    bool moving = false;
};

}  // namespace korv::day
