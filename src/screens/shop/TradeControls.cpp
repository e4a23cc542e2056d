/*
 * Turns presses on the trade buttons into calls on the running trade, with a sound for each.
 * SetupCounterOfferSlider gives the display its start value and cap, and the handlers compare or
 * send the counterOffer member. Two guards work together: lastActionFrame lets one press through
 * per frame, and buttonPressed blocks Deal and No deal after a final answer until
 * EnableControllerButtons clears it.
 */
#include "screens/shop/TradeControls.h"

#include <algorithm>

#include "data/Utils.h"
#include "day/NPCQueue.h"
#include "day/TradeManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/shop/CounterOfferDisplay.h"
#include "screens/shop/ItemDetails.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {

void TradeControls::Describe(engine::TypeBuilder& type) {
    type.Property("counterOfferButton", &TradeControls::SetCounterOfferClip)
        .Property("dealButton", &TradeControls::SetDealClip)
        .Property("nodealButton", &TradeControls::SetNodealClip)
        .Property("error", &TradeControls::SetErrorClip)
        .Handler("CounterOfferButton", &TradeControls::CounterOfferButton)
        .Handler("DealButton", &TradeControls::DealButton)
        .Handler("NoDealButton", &TradeControls::NoDealButton);
}

// The display is looked up before the buttons are disabled, because DisableControllerButtons also
// shuts the display down.
void TradeControls::Start() {
    counterOfferDisplay = Scene().FindObjectOfType<CounterOfferDisplay>();
    DisableControllerButtons();
}

// With no clip given, the source keeps the clip it had.
void TradeControls::Play(const engine::AudioClipPtr& clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (source && clip)
        source->SetClip(clip);
    ScreenUtils::PlayEffectAudioSource(source);
}

// Testing also claims the frame: a true result records it, so a second call in the same frame
// returns false. Call it once per action.
bool TradeControls::FirstPressThisFrame() {
    const std::int64_t frame = Time().FrameCount();
    if (frame == lastActionFrame)
        return false;
    lastActionFrame = frame;
    return true;
}

void TradeControls::SetupCounterOfferSlider() {
    day::TradeManager* trade = day::TradeManager::Instance();
    if (!trade || !trade->TradeService() || !counterOfferDisplay)
        return;
    const data::NPC& npc = trade->TradeService()->Npc();
    const rules::Trade& state = trade->TradeService()->Trade();
    const int offer = state.Offer();
    const int pcOffer = state.PcOffer();
    const int estimate = trade->EstimatedPrice();
    const int cash = rules::GameManager::Instance()->Game().Cash();
    int start = 0;
    // Changed only for a seller, whose price the player pays from cash; other trades pass -1 on.
    int cap = -1;
    // A negative offer makes the start come from the estimate, held down to the cash. Otherwise a
    // pcOffer other than -1 is kept as it is, and -1 falls back to the offer, again held to the
    // cash.
    if (npc.isSeller()) {
        if (offer < 0)
            start = std::min(estimate, cash);
        else
            start = pcOffer == -1 ? std::min(offer, cash) : pcOffer;
        const int step = data::Utils::GetCounterOfferIncrement(cash);
        // Integer division rounds the cash down to a whole number of steps: cash 1230 with a step
        // of 50 gives 24 steps, so 1200.
        cap = cash / step * step;
    } else if (offer < 0) {
        // When the player sells and there is no estimate above zero, the start is the price paid
        // for the item.
        start = estimate > 0 ? estimate : rules::ShopManager::Instance()->GetPricePaid(npc.InventoryId());
    } else {
        start = pcOffer == -1 ? offer : pcOffer;
    }
    counterOfferDisplay->Inizialize(start, cap);
}

void TradeControls::SetControllerButtonsInteractable(bool interactable) {
    for (engine::GameObject* object : Scene().FindObjectsWithTag(GAME_CONTROLLER_TAG))
        if (auto* b = object->GetComponent<engine::Button>())
            b->SetInteractable(interactable);
}

void TradeControls::EnableControllerButtons() {
    SetControllerButtonsInteractable(true);
    buttonPressed = false;
}

void TradeControls::DisableControllerButtons() {
    if (counterOfferDisplay)
        counterOfferDisplay->DeInizialize();
    SetControllerButtonsInteractable(false);
}

void TradeControls::CounterOfferButton() {
    if (!FirstPressThisFrame())
        return;
    day::TradeManager* trade = day::TradeManager::Instance();
    if (!trade || !trade->TradeService())
        return;
    // Only buying from a seller needs cash, and a counter-offer equal to the cash passes. A
    // refusal ends here, before the price text or the trade changes.
    if (trade->TradeService()->Npc().isSeller() &&
        rules::GameManager::Instance()->Game().Cash() < counterOffer) {
        Play(errorClip);
        day::NPCQueue::Instance()->PrintOnEndTradeWindow(text::WindowTexts::OhNo(),
                                                         text::WindowTexts::NotEnoughMoney(), false);
        return;
    }
    Play(counterOfferClip);
    if (auto* details = Scene().FindObjectOfType<ItemDetails>())
        details->SetCurrentPriceText("<b>$ " + data::Utils::GetLocalizedStringForNumber(counterOffer) +
                                     "</b>");
    trade->CounterOffer(counterOffer);
}

void TradeControls::DealButton() {
    if (buttonPressed || !FirstPressThisFrame())
        return;
    day::TradeManager* trade = day::TradeManager::Instance();
    if (!trade || !trade->TradeService())
        return;
    Play(dealClip);
    const int offer = trade->TradeService()->Trade().Offer();
    // A price on the display that differs from the offer is sent as a counter-offer: with an offer
    // of 300 and 350 composed, Deal proposes 350 and closes nothing.
    if (counterOffer != offer) {
        // This press has already claimed the frame, so it is released here; otherwise
        // CounterOfferButton would take its own call for a second press and return.
        lastActionFrame = -1;
        CounterOfferButton();
        return;
    }
    // A full inventory keeps the seller at the counter: the negotiation goes on.
    const bool staysAfterRefusal = trade->TradeService()->Npc().isSeller() &&
                                   rules::GameManager::Instance()->Game().Cash() >= offer &&
                                   rules::ShopManager::Instance()->IsInventoryFull();
    // buttonPressed stays false and the buttons stay enabled on this path, so the player can
    // answer again.
    if (staysAfterRefusal) {
        trade->DealButton();
        return;
    }
    // Set before the trade is called, so a Deal or No deal press arriving during that call is
    // dropped.
    buttonPressed = true;
    trade->DealButton();
    DisableControllerButtons();
}

void TradeControls::NoDealButton() {
    if (buttonPressed || !FirstPressThisFrame())
        return;
    buttonPressed = true;
    Play(nodealClip);
    if (day::TradeManager* trade = day::TradeManager::Instance())
        trade->ExecuteNoDeal(true);
    // Runs even without a trade manager, so the buttons go off in either case.
    DisableControllerButtons();
}

}  // namespace korv::screens::shop
