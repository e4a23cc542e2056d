/*
 * Runs the haggling between the player and one buying or selling customer. Opening works out the
 * customer's threshold price and may let him name a first price. Each counter-offer then goes
 * through a fixed chain: caught fake, acceptance, last call with a possible walk-away, and at last
 * a new price. The steps share one Trade, so the player's offer and the offer count must be stored
 * before the tests read them.
 */
#include "rules/TradeService.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "data/Log.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "rules/PriceMath.h"

namespace korv::rules {

using data::Utils;

namespace {

// The integer r of an ordinary move is drawn from 0 to this, each r taking 0.01 off the move.
constexpr int COUNTER_OFFER_RANDOM_STEPS = 15;
constexpr float COUNTER_OFFER_RANDOM_STEP = 0.01f;

// The gap between two prices, in 64 bits so that no difference of two ints overflows.
float Difference(int a, int b) {
    return static_cast<float>(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}

}  // namespace

// Keeps pointers to the customer, the manager and the inventory, so all three must outlive the
// service.
TradeService::TradeService(data::NPC& npc, int estimatedPcPrice, const PCManager& pcManager,
                           InventoryLookup& inventory)
    : npc(&npc), estimatedPcPrice(estimatedPcPrice), pcManager(&pcManager), inventory(&inventory) {
    // The price rules below ask only isSeller() and treat everyone else as a buyer, so a customer
    // with neither role must be stopped here.
    if (!npc.isBuyer() && !npc.isSeller()) {
        data::Log::Error("NPC is neither seller nor buyer");
        throw std::invalid_argument("NPC is neither seller nor buyer");
    }
    Open();
}

void TradeService::Restart() {
    Open();
}

void TradeService::Open() {
    trade = rules::Trade();
    maximumPercentage = BASE_DISCOUNT_PERCENTAGE + pcManager->GetPriceVariationPercentageModifier();
    const auto finalPrice = static_cast<float>(npc->FinalPrice());
    const float factor = npc->isSeller() ? 1.0f - maximumPercentage : 1.0f + maximumPercentage;
    // With a percentage of 0.2 and a final price of 100, a seller's threshold is 80 and a buyer's
    // 120.
    thresholdPrice = PriceMath::Rounded(factor * finalPrice);

    float askOffer = ASK_OFFER_PROBABILITY;
    if (npc->Impatient())
        askOffer += ASK_OFFER_IMPATIENT_PROBABILITY_MODIFIER;
    if (estimatedPcPrice <= 0)
        askOffer += ASK_OFFER_NO_ESTIMATE_MODIFIER;
    if (Utils::probabilityCheck(askOffer))
        trade.SetOffer(PriceMath::RaisedToStep(npc->FinalPrice()));
}

void TradeService::counterOffer(int counterOffer) {
    // After a last call the price is final, so a further counter-offer changes nothing, not even
    // the offer count.
    if (trade.NoDeal() || trade.LastCall()) {
        data::Log::Info("Trade is not updatable");
        return;
    }
    if (counterOffer < 0) {
        data::Log::Warning("Counter-offer " + std::to_string(counterOffer) +
                           " refused: a price is never below 0");
        return;
    }
    trade.SetPcOffer(counterOffer);
    trade.SetOfferCount(trade.OfferCount() + 1);
    // Until the customer names a price, the player is measured against his bare final price.
    if (trade.Offer() == -1)
        trade.SetOffer(npc->FinalPrice());

    // Tested before acceptance, so even an offer the buyer would gladly take fails once he spots
    // the fake.
    if (CaughtFake()) {
        trade.SetNoDeal(true);
        trade.SetIdentifiedAsFake(true);
        return;
    }
    if (AcceptsCounterOffer()) {
        trade.SetDeal(true);
        trade.SetOffer(counterOffer);
        return;
    }
    trade.SetLastCall(LastCallTest());
    // A customer who makes his last call and stays still names a new price below, and that one is
    // final.
    if (trade.LastCall() && (Utils::probabilityCheck(NO_DEAL_WALK_AWAY_PROBABILITY) || IsBeyondThreshold())) {
        trade.SetNoDeal(true);
        return;
    }
    // Must be set before NewOffer, which chooses its calculation by this flag.
    trade.SetWtfAreUKiddingMe(IsBeyondThreshold());
    trade.SetOffer(NewOffer());
    // Rounding and the price step may carry the new price onto or past the player's: the
    // customer then takes the player's price, never a worse one for the player.
    if (ReachesCounterOffer()) {
        trade.SetDeal(true);
        trade.SetOffer(counterOffer);
    }
}

// Accepting replaced the customer's price with the player's, so the caller has to supply the
// earlier one. The offer count and the last call stay as they were.
void TradeService::ReopenAfterRefusedDeal(int previousOffer) {
    trade.SetDeal(false);
    trade.SetOffer(previousOffer);
}

// The constant multiplies the price, so it is the share that remains, not the share taken off.
int TradeService::GetFakeDiscountedPrice(int price) {
    return PriceMath::RaisedToStep(PriceMath::Rounded(IDENTIFY_FAKE_DISCOUNT * static_cast<float>(price)));
}

bool TradeService::CaughtFake() {
    // Only a buyer can catch a fake, and only in the item he wants.
    if (!npc->isBuyer() || npc->Item().Authentic())
        return false;
    float chance = IDENTIFY_FAKE_NPC_PROBABILITY +
                   IDENTIFY_FAKE_NPC_COMPETENCE_MODIFIER * static_cast<float>(npc->Competence()) -
                   pcManager->GetFakeDiscoveryProbabilityModifier();
    const data::InventoryItem* wanted = inventory->GetInventoryItem(npc->InventoryId());
    if (wanted && wanted->EstimatedByExpert())
        chance -= IDENTIFY_FAKE_EXPERT_SELLING_HINT_MODIFIER;
    return Utils::probabilityCheck(chance);
}

bool TradeService::AcceptsCounterOffer() {
    const int pcOffer = trade.PcOffer();
    const int finalPrice = npc->FinalPrice();
    const bool outright = npc->isSeller() ? pcOffer >= finalPrice || pcOffer >= trade.Offer()
                                          : pcOffer <= finalPrice || pcOffer <= trade.Offer();
    if (outright)
        return true;
    // A threshold on the final price leaves no room for chance: only the outright rule accepts.
    const float room = Difference(finalPrice, thresholdPrice);
    // The chance rises from 0 at the threshold to 1 at the final price. A seller with final price
    // 100 and threshold 80 takes 95 with (95 - 80) / (100 - 80) = 0.75. For a buyer with threshold
    // 120, an offer of 105 gives -15 / -20, again 0.75, as the signs cancel.
    const float chance = room == 0.0f ? 0.0f : Difference(pcOffer, thresholdPrice) / room;
    return Utils::probabilityCheck(chance);
}

bool TradeService::LastCallTest() {
    float start = LAST_CALL_IMPATIENT_PROBABILITY;
    if (!npc->Impatient()) {
        if (trade.OfferCount() <= LAST_CALL_PATIENT_TURNS)
            return false;
        start = 0.0f;
    }
    // The whole offer count is multiplied, patient turns included, so a patient customer's chance
    // starts at several increments at once rather than at one.
    const float perOffer = LAST_CALL_INCREMENTAL_PROBABILITY - pcManager->GetLastCallProbabilityModifier();
    return Utils::probabilityCheck(start + perOffer * static_cast<float>(trade.OfferCount()));
}

bool TradeService::ReachesCounterOffer() const {
    return npc->isSeller() ? trade.Offer() <= trade.PcOffer() : trade.Offer() >= trade.PcOffer();
}

// The comparison is strict: an offer exactly at the threshold is not beyond it.
bool TradeService::IsBeyondThreshold() const {
    return npc->isSeller() ? trade.PcOffer() < thresholdPrice : trade.PcOffer() > thresholdPrice;
}

int TradeService::NewOffer() {
    const int offer = trade.Offer();
    const int moved = trade.WtfAreUKiddingMe() ? NewOfferAfterBadCounterOffer() : NewOfferByMove();
    // The customer never moves away from the player.
    const int held = npc->isSeller() ? std::min(moved, offer) : std::max(moved, offer);
    return PriceMath::RaisedToStep(held);
}

// Ignores how far away the player's price is. With a move of 0.1, a price of 100 becomes 90 for a
// seller and 110 for a buyer.
int TradeService::NewOfferAfterBadCounterOffer() const {
    const float move = BAD_COUNTER_OFFER_DISCOUNT_PERCENTAGE +
                       BAD_COUNTER_OFFER_GREED_MODIFIER * static_cast<float>(npc->Greed());
    const float factor = npc->isSeller() ? 1.0f - move : 1.0f + move;
    return PriceMath::Rounded(factor * static_cast<float>(trade.Offer()));
}

int TradeService::NewOfferByMove() {
    const int r = data::RandomStream::Range(0, COUNTER_OFFER_RANDOM_STEPS + 1);
    const int offer = trade.Offer();
    // Positive here, because an offer that met the customer's price was already accepted outright.
    const float delta =
        npc->isSeller() ? Difference(offer, trade.PcOffer()) : Difference(trade.PcOffer(), offer);
    const int half = PriceMath::Rounded(0.5f * delta);
    const float factor = COUNTER_OFFER_GREED_MODIFIER * static_cast<float>(npc->Greed()) +
                         (pcManager->GetCounterOfferModifier() +
                          (COUNTER_OFFER_BASE_MODIFIER - COUNTER_OFFER_RANDOM_STEP * static_cast<float>(r)));
    // If the customer asks 100 and the player offers 60, half the gap is 20; a factor of 0.5 gives
    // a step of 10 and a new price of 90. The lower bound of 0 keeps a negative factor from
    // widening the gap.
    const int step = std::max(0, PriceMath::Rounded(factor * static_cast<float>(half)));
    return npc->isSeller() ? offer - step : offer + step;
}

}  // namespace korv::rules
