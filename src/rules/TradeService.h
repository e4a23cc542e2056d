#pragma once

#include "data/NPC.h"
#include "rules/InventoryLookup.h"
#include "rules/PCManager.h"
#include "rules/Trade.h"

namespace korv::rules {

/// The negotiation with one customer at the counter. A seller will not go much below his hidden
/// final price, a buyer not much above it; the threshold is the worst price he still accepts.
/// Each counter-offer ends in a deal, a caught fake, a walk-away or a new price of the customer.
class TradeService {
public:
    static constexpr float BASE_DISCOUNT_PERCENTAGE = 0.2f;
    static constexpr float ASK_OFFER_PROBABILITY = 0.5f;
    static constexpr float ASK_OFFER_IMPATIENT_PROBABILITY_MODIFIER = 0.2f;
    static constexpr float ASK_OFFER_NO_ESTIMATE_MODIFIER = 0.2f;
    static constexpr float LAST_CALL_INCREMENTAL_PROBABILITY = 0.3f;
    static constexpr float LAST_CALL_IMPATIENT_PROBABILITY = 0.2f;
    static constexpr int LAST_CALL_PATIENT_TURNS = 1;
    static constexpr float NO_DEAL_WALK_AWAY_PROBABILITY = 0.1f;
    static constexpr float BAD_COUNTER_OFFER_GREED_MODIFIER = -0.01f;
    static constexpr float BAD_COUNTER_OFFER_DISCOUNT_PERCENTAGE = 0.05f;
    static constexpr float COUNTER_OFFER_GREED_MODIFIER = -0.1f;
    static constexpr float COUNTER_OFFER_BASE_MODIFIER = 0.6f;
    static constexpr float IDENTIFY_FAKE_NPC_PROBABILITY = 0.8f;
    static constexpr float IDENTIFY_FAKE_NPC_COMPETENCE_MODIFIER = 0.1f;
    static constexpr float IDENTIFY_FAKE_EXPERT_SELLING_HINT_MODIFIER = 0.1f;
    static constexpr float IDENTIFY_FAKE_DISCOUNT = 0.6f;

    /// Opens the negotiation: the price band and threshold from the player's charisma and the
    /// customer's final price, then the draw of whether the customer names his price first.
    /// estimatedPcPrice is the player's estimate of the item, 0 when he has none. The customer,
    /// the skills and the inventory are not owned and must outlive the service. Throws
    /// std::invalid_argument, after logging, for a customer who is neither buyer nor seller.
    TradeService(data::NPC& npc, int estimatedPcPrice, const PCManager& pcManager,
                 InventoryLookup& inventory);

    const rules::Trade& Trade() const { return trade; }
    data::NPC& Npc() const { return *npc; }
    float MaximumPercentage() const { return maximumPercentage; }
    int ThresholdPrice() const { return thresholdPrice; }
    int EstimatedPcPrice() const { return estimatedPcPrice; }

    /// Answers one counter-offer of the player. Read the outcome from Trade() in the order deal,
    /// identified as fake, no deal, then the new offer with its last-call and too-far flags.
    /// A closed negotiation or a price below 0 is logged and changes nothing.
    void counterOffer(int counterOffer);

    /// Opens the negotiation again on the same customer and estimate, from his final price as it
    /// is now: after the player exposed a seller's fake, or used a brainwash.
    void Restart();

    /// Takes back a deal the shop could not carry out (no room for the item): the trade is open
    /// again at the customer's price from before the attempt.
    void ReopenAfterRefusedDeal(int previousOffer);

    /// A seller's price once the player has exposed his fake: 60 %, rounded, raised to its step.
    static int GetFakeDiscountedPrice(int price);

private:
    void Open();
    bool CaughtFake();
    bool AcceptsCounterOffer();
    bool LastCallTest();
    bool IsBeyondThreshold() const;
    bool ReachesCounterOffer() const;
    int NewOffer();
    int NewOfferAfterBadCounterOffer() const;
    int NewOfferByMove();

    data::NPC* npc;
    rules::Trade trade;
    float maximumPercentage = 0.0f;
    int thresholdPrice = 0;
    int estimatedPcPrice;
    const PCManager* pcManager;
    InventoryLookup* inventory;
};

}  // namespace korv::rules
