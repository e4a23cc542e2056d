/*
 * Runs one haggle at a time between the player and the customer at the counter. Opening a trade
 * stores the visit and builds a negotiation service; each counter-offer goes through that service,
 * and its answer is shown on the screen. An agreement or refusal reached there changes only speech
 * and buttons, while the executing methods do the buying, selling, reputation and saving. The
 * service pointer doubles as the open flag: the entry points return at once when it is null, which
 * is why closing moves or resets it before any effect runs.
 */
#include "day/TradeManager.h"

#include "data/Log.h"
#include "data/Utils.h"
#include "day/CustomerFigure.h"
#include "day/NPCQueue.h"
#include "rules/GameManager.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "text/TextManager.h"
#include "text/WindowTexts.h"

namespace korv::day {

TradeManager* TradeManager::instance = nullptr;

namespace {

// Reputation changes, all of them losses. Selling a fake costs 5 when the stock item was already
// marked as counterfeit and 2 when it was not; buying one already exposed costs 10.
constexpr int SOLD_KNOWN_FAKE_REPUTATION = -5;
constexpr int SOLD_UNKNOWN_FAKE_REPUTATION = -2;
constexpr int BOUGHT_EXPOSED_FAKE_REPUTATION = -10;

}  // namespace

void TradeManager::Describe(engine::TypeBuilder& type) {
    // Messages find these methods by the quoted names, so a name changed here must also change in
    // whatever sends it.
    type.Handler("CounterOffer", &TradeManager::CounterOffer)
        .Handler("DealButton", &TradeManager::DealButton)
        .Handler("NoDealButton", &TradeManager::NoDealButton)
        .Handler("ExecuteDeal", &TradeManager::ExecuteDeal)
        .Handler("ExecuteNoDeal", &TradeManager::ExecuteNoDeal);
}

TradeManager::~TradeManager() {
    // Cleared only while it still points here: if a newer manager has already taken the pointer in
    // Awake, destroying the old one must not take it away.
    if (instance == this)
        instance = nullptr;
}

void TradeManager::Awake() {
    instance = this;
}

// The visit is stored first because the fake flag, the estimate and the service are all read from
// it. Assigning the new service discards any negotiation still open.
void TradeManager::Initialize(CustomerFigure& figure) {
    visit = figure.Info();
    // A seller back from the end of the queue is still known to have been caught with a fake.
    identifiedAsFake = visit->ItemExposedAsFake();
    estimatedPrice = visit->PcItemEstimatedPrice();
    tradeService = std::make_unique<rules::TradeService>(
        visit->Npc(), estimatedPrice, *rules::PCManager::Instance(), *rules::ShopManager::Instance());
}

void TradeManager::CounterOffer(int counterOffer) {
    if (!tradeService)
        return;
    if (counterOffer < 0) {
        data::Log::Warning("Counter-offer " + std::to_string(counterOffer) +
                           " refused: a price is never below 0");
        return;
    }
    if (screen)
        screen->SetDealButtonInteractable(true);
    // Read before the service handles the counter-offer, which may change the offer;
    // DealFromCustomer needs the old value to reopen the trade if the deal cannot be paid for or
    // stored.
    const int offerBefore = tradeService->Trade().Offer();
    tradeService->counterOffer(counterOffer);
    const rules::Trade& trade = tradeService->Trade();
    if (trade.Deal()) {
        DealFromCustomer(offerBefore);
    } else if (trade.IdentifiedAsFake()) {
        NoDealFake();
    } else if (trade.NoDeal()) {
        NoDealFromCustomer();
    } else if (screen) {
        if (trade.WtfAreUKiddingMe())
            screen->FireBalloonTrigger("WTF");
        screen->SetBalloonText(getSpeechForCurrentOffer());
        screen->SetCurrentPrice("<b>" + data::Utils::GetLocalizedStringForMoney(trade.Offer()) + "</b>");
        // On the last call the player can no longer bargain, but the deal button enabled above
        // stays usable, so the final price can still be accepted.
        if (trade.LastCall()) {
            screen->FreezeCounterOffer(trade.Offer());
            screen->SetCounterOfferButtonsActive(false);
            if (rules::GameManager::Instance()->Game().BrainwashAvailable() > 0)
                screen->OfferBrainwash();
        } else {
            screen->SetCounterOfferButtonsActive(true);
        }
    }
}

// Needs an open negotiation, since the service is used without a check; CounterOffer makes that
// check before calling.
std::string TradeManager::getSpeechForCurrentOffer() const {
    const rules::Trade& trade = tradeService->Trade();
    std::string speech =
        text::TextManager::CounterOffer(trade.Offer(), trade.PcOffer(), trade.WtfAreUKiddingMe());
    if (trade.LastCall())
        speech += " " + text::TextManager::ThisIsMyFinalOffer();
    return speech;
}

// A buyer passes at once, as he needs neither the shop's cash nor its space. Cash is tested before
// space, so when both are lacking only the money message appears. Cash equal to the price is
// enough: 100 in hand pays for a price of 100.
bool TradeManager::SellerDealPossible(int price) {
    if (!tradeService->Npc().isSeller())
        return true;
    NPCQueue* queue = NPCQueue::Instance();
    if (rules::GameManager::Instance()->Game().Cash() < price) {
        if (screen)
            screen->PlayRefusalSound();
        if (queue)
            queue->PrintOnEndTradeWindow(text::WindowTexts::OhNo(), text::WindowTexts::NotEnoughMoney(),
                                         true);
        return false;
    }
    if (rules::ShopManager::Instance()->IsInventoryFull()) {
        if (screen)
            screen->PlayRefusalSound();
        if (queue)
            queue->PrintOnEndTradeWindow(text::WindowTexts::OhNo(), text::WindowTexts::NotEnoughInventory(),
                                         false);
        return false;
    }
    return true;
}

// Nothing is bought or sold here: the outcome is only announced, and the effects wait for
// ExecuteDeal.
void TradeManager::DealFromCustomer(int offerBeforeAttempt) {
    if (!SellerDealPossible(tradeService->Trade().PcOffer())) {
        // The customer stays at the counter on a full inventory: the trade goes on as before the
        // attempt, so the next counter-offer is not taken for this refused deal.
        tradeService->ReopenAfterRefusedDeal(offerBeforeAttempt);
        return;
    }
    if (screen) {
        screen->SetFinalSpeech(text::TextManager::GetRisolutiveSpeech(true));
        screen->DisableControllerButtons();
    }
}

void TradeManager::NoDealFake() {
    // The mark stays on the stock item after this customer leaves, so a later sale of the same
    // fake counts as knowing and costs 5 reputation instead of 2. An item no longer in stock is
    // skipped.
    if (data::InventoryItem* wanted =
            rules::ShopManager::Instance()->FindInventoryItem(tradeService->Npc().InventoryId()))
        wanted->SetIdentifiedAsCounterfeit(true);
    if (screen) {
        screen->SetFakeSpeech(text::TextManager::IdentifiedAsFakeByNPC());
        screen->DisableControllerButtons();
    }
}

void TradeManager::NoDealFromCustomer() {
    if (screen) {
        screen->SetFinalSpeech(text::TextManager::GetRisolutiveSpeech(false));
        screen->DisableControllerButtons();
    }
}

void TradeManager::DealButton() {
    if (!tradeService)
        return;
    const int offer = tradeService->Trade().Offer();
    // A negative offer means that no price has been named; 0 is a real price and goes through.
    if (offer < 0) {
        data::Log::Warning("Deal refused: the customer has named no price yet");
        return;
    }
    if (!SellerDealPossible(offer))
        return;
    ExecuteDeal();
}

void TradeManager::NoDealButton() {
    ExecuteNoDeal(true);
}

void TradeManager::EndTrade() {
    tradeService.reset();
    visit.reset();
}

void TradeManager::ExecuteDeal() {
    if (!tradeService)
        return;
    // The trade ends before its effects, which may move the queue on; the visit is kept to the end.
    const std::unique_ptr<rules::TradeService> closing = std::move(tradeService);
    const std::shared_ptr<data::NPCAssetInfo> closingVisit = std::move(visit);
    rules::GameManager& games = *rules::GameManager::Instance();
    rules::ShopManager& shop = *rules::ShopManager::Instance();
    NPCQueue* queue = NPCQueue::Instance();
    const data::NPC& npc = closing->Npc();
    const int price = closing->Trade().Offer();
    if (npc.isSeller()) {
        // An authentic item costs no reputation even when the flag is set; Buy still receives the
        // flag itself.
        const bool knownFake = !npc.Item().Authentic() && identifiedAsFake;
        if (knownFake)
            games.ChangeReputation(BOUGHT_EXPOSED_FAKE_REPUTATION);
        if (queue)
            queue->PrintOnEndTradeWindow(text::TextManager::DealMade(),
                                         text::TextManager::AcceptedOffer(npc, price, knownFake, false, 0),
                                         true);
        games.Buy(npc.Item(), price, estimatedPrice, identifiedAsFake, true);
    } else {
        const data::InventoryItem* wanted = shop.GetInventoryItem(npc.InventoryId());
        if (!wanted) {
            data::Log::Error("The item the buyer wants is gone: " + npc.InventoryId());
            // ExecuteNoDeal would do nothing here, because the service has already been moved out
            // and its check would fail. This path also returns before the save below.
            CloseWithoutDeal(false);
            return;
        }
        // Copied before Sell, so that the price paid and the counterfeit mark do not depend on a
        // pointer into a stock that the sale changes.
        const data::InventoryItem sold = *wanted;
        const bool knownFake = sold.IdentifiedAsCounterfeit();
        if (!sold.Item().Authentic())
            games.ChangeReputation(knownFake ? SOLD_KNOWN_FAKE_REPUTATION : SOLD_UNKNOWN_FAKE_REPUTATION);
        if (queue)
            queue->PrintOnEndTradeWindow(
                text::TextManager::DealMade(),
                text::TextManager::AcceptedOffer(npc, price, knownFake, true, sold.Payed()), true);
        games.Sell(sold, price, true, true);
    }
    games.SaveGame(false);
}

void TradeManager::ExecuteNoDeal(bool failSound) {
    if (!tradeService)
        return;
    // Ended before the queue moves on; done afterwards, it could wipe a trade just opened for the
    // next customer.
    EndTrade();
    CloseWithoutDeal(failSound);
}

void TradeManager::CloseWithoutDeal(bool failSound) {
    if (failSound && screen)
        screen->PlayFailSound();
    rules::GameManager::Instance()->NoDeal();
    if (NPCQueue* queue = NPCQueue::Instance())
        queue->ExecuteNextPlease();
}

}  // namespace korv::day
