#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/NPCAssetInfo.h"
#include "day/CounterScreen.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "rules/TradeService.h"

namespace korv::day {

class CustomerFigure;

/// One customer's trade at the counter, from his first words to the deal or his departure:
/// opens the negotiation, passes each counter-offer to it, turns the answer into the customer's
/// line and the state of the controls, and carries out the outcome with its reputation effects
/// and a save. Lives and dies with the main-game scene.
class TradeManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TradeManager";
    static void Describe(engine::TypeBuilder& type);

    ~TradeManager() override;

    static TradeManager* Instance() { return instance; }

    void SetScreen(CounterScreen* v) { screen = v; }
    int EstimatedPrice() const { return estimatedPrice; }
    void SetEstimatedPrice(int v) { estimatedPrice = v; }
    bool IdentifiedAsFake() const { return identifiedAsFake; }
    void SetIdentifiedAsFake(bool v) { identifiedAsFake = v; }
    /// The open negotiation, or nullptr.
    rules::TradeService* TradeService() const { return tradeService.get(); }
    void SetTradeService(std::unique_ptr<rules::TradeService> v) { tradeService = std::move(v); }
    /// The visit being negotiated, shared with the queue.
    const std::shared_ptr<data::NPCAssetInfo>& Visit() const { return visit; }

    /// Opens the trade with the customer at the counter.
    void Initialize(CustomerFigure& figure);
    /// One counter-offer of the player; one below 0 is refused and changes nothing.
    void CounterOffer(int counterOffer);
    /// The player accepts the customer's current price; refused while he has named none.
    void DealButton();
    void NoDealButton();
    /// Each closes the trade once: after it, a Deal, No deal, ExecuteDeal or ExecuteNoDeal for the
    /// same visit does nothing.
    void ExecuteDeal();
    void ExecuteNoDeal(bool failSound);
    /// The visit is over: the negotiation goes with it.
    void EndTrade();

    std::string getSpeechForCurrentOffer() const;
    void DealFromCustomer(int offerBeforeAttempt);
    void NoDealFake();
    void NoDealFromCustomer();

protected:
    void Awake() override;

private:
    static TradeManager* instance;

    /// The no-deal's effects: its sound, its count and the customer sent away.
    void CloseWithoutDeal(bool failSound);
    /// The seller's two refusals; true when the deal may go on.
    bool SellerDealPossible(int price);

    CounterScreen* screen = nullptr;
    std::unique_ptr<rules::TradeService> tradeService;
    std::shared_ptr<data::NPCAssetInfo> visit;
    int estimatedPrice = 0;
    bool identifiedAsFake = false;
};

}  // namespace korv::day
