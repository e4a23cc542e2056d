/*
 * Lets the player compose a counter-offer and keeps the display, the input field and TradeControls
 * in step. Six routines run from Start: two watch Page Up, Page Down and the wheel and set the
 * held flags, two turn those flags into repeated steps, and two watch the Deal and No deal keys.
 * The offer itself lives in TradeControls; this component writes it through SetOfferValue and
 * reads it back before a step. Inizialize opens the display for an offer and DeInizialize closes
 * it, with buttonsActive gating the routines in between.
 */
#include "screens/shop/CounterOfferDisplay.h"

#include <charconv>

#include "data/Log.h"
#include "data/NPC.h"
#include "data/Utils.h"
#include "day/TradeManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/KeyboardChoices.h"
#include "screens/shop/PointerListenerInc.h"
#include "screens/shop/TradeControls.h"

namespace korv::screens::shop {

namespace {

// Parses a whole number of the 32-bit range; nothing else.
std::optional<int> ParseWhole(const std::string& text) {
    // "250" gives 250 and "-5" gives -5. "12a" fails because parsing stops before the end, "+5"
    // and empty text because from_chars takes neither, and "3000000000" because it overflows int.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end)
        return std::nullopt;
    return value;
}

}  // namespace

void CounterOfferDisplay::Describe(engine::TypeBuilder& type) {
    type.Property("regulatorButton", &CounterOfferDisplay::SetRegulatorButton)
        .Property("inputText", &CounterOfferDisplay::inputText)
        .Property("displayText", &CounterOfferDisplay::displayText)
        .Handler("OnValueChanged", &CounterOfferDisplay::OnValueChanged)
        .Handler("OnEndEdit", &CounterOfferDisplay::OnEndEdit);
}

void CounterOfferDisplay::Start() {
    // Until this handle is set, SetOfferValue changes the texts but reaches no TradeControls, so
    // Start has to come before Inizialize.
    tradeControls = Scene().FindObjectOfType<TradeControls>();
    StartRoutine(HoldToRepeat(true));
    StartRoutine(HoldToRepeat(false));
    StartRoutine(WatchStepKey(true));
    StartRoutine(WatchStepKey(false));
    StartRoutine(WatchTradeKey(true));
    StartRoutine(WatchTradeKey(false));
}

void CounterOfferDisplay::Inizialize(int initialPrice, int cap) {
    maxOffer = cap;
    // The step size comes from the unrounded price and must be known before the start value is
    // rounded to it.
    priceGap = data::Utils::GetCounterOfferIncrement(initialPrice);
    const int start = data::Utils::GetPriceRoundedByIncrement(initialPrice, priceGap, false);
    if (inputText)
        inputText->SetInteractable(true);
    // The offer is written before the buttons become active, so the first step starts from the new
    // value and not from the previous customer's.
    SetOfferValue(start);
    SetButtonsActive(true);
}

void CounterOfferDisplay::DeInizialize() {
    if (inputText) {
        // Clearing without notification keeps OnValueChanged out of it. The offer held by
        // TradeControls is left as it is.
        inputText->SetTextWithoutNotify("");
        inputText->SetInteractable(false);
    }
    if (displayText)
        displayText->SetText("");
    SetButtonsActive(false);
}

void CounterOfferDisplay::SetButtonsActive(bool active) {
    buttonsActive = active;
    // A frozen offer stops stepping even under a held plus.
    if (!active)
        incrementOfferButton = decrementOfferButton = false;
    if (engine::GameObject* controls = Owner().Parent())
        for (auto* stepper : controls->GetComponentsInChildren<PointerListenerInc>(true))
            if (auto* button = stepper->GetComponent<engine::Button>())
                button->SetInteractable(active);
    // Return would otherwise serve both the keyboard choices and the Deal key, so exactly one of
    // the two is enabled.
    if (auto* choices = Owner().Root().GetComponent<menus::KeyboardChoices>())
        choices->SetEnabled(!active);
}

void CounterOfferDisplay::Show(int value) {
    if (displayText)
        displayText->SetText(data::Utils::GetLocalizedStringForNumber(value));
    // Set without notification, since OnValueChanged would otherwise run for text the player did
    // not type. The field gets plain digits that ParseWhole can read back, the display the
    // localized form.
    if (inputText)
        inputText->SetTextWithoutNotify(std::to_string(value));
}

void CounterOfferDisplay::SetOfferValue(int value) {
    Show(value);
    if (tradeControls)
        tradeControls->SetCounterOffer(value);
}

std::string CounterOfferDisplay::InputText() const {
    return inputText ? inputText->GetText() : std::string();
}

void CounterOfferDisplay::ClearInput() {
    if (inputText)
        inputText->SetTextWithoutNotify("");
}

bool CounterOfferDisplay::CanStep(bool increment) const {
    // Without TradeControls the offer counts as 0, so only stepping up is possible.
    const int value = tradeControls ? tradeControls->CounterOffer() : 0;
    if (increment)
        return value < MAXIMUM_OFFER && (maxOffer == -1 || value < maxOffer);
    return value > 0;
}

void CounterOfferDisplay::ExecuteOfferUpdate(bool increment) {
    auto* source = GetComponent<engine::AudioSource>();
    if (source && regulatorButton)
        source->SetClip(regulatorButton);
    ScreenUtils::PlayEffectAudioSource(source);
    // The sum is made in long long because an offer near MAXIMUM_OFFER plus a large step could
    // overflow int. The clamp handles the other end: an offer of 30 with a step of 50 goes down to
    // 0, not -20.
    const long long value =
        (tradeControls ? tradeControls->CounterOffer() : 0LL) + (increment ? priceGap : -priceGap);
    const int next = static_cast<int>(std::clamp<long long>(value, 0, MAXIMUM_OFFER));
    // The step is chosen again for the new value, so the step size follows the offer while a
    // button is held.
    priceGap = data::Utils::GetCounterOfferIncrement(next);
    SetOfferValue(next);
}

float CounterOfferDisplay::GetSecondsToWait(int n) {
    // HoldToRepeat raises n before it waits, so the first pause is asked for with n = 2. The
    // pauses are 0.3 s after steps 1 and 2, 0.2 s after steps 3 to 5, 0.1 s after steps 6 to 11
    // and 0.05 s from then on.
    if (n <= 3)
        return 0.3f;
    if (n <= 6)
        return 0.2f;
    if (n <= 12)
        return 0.1f;
    return 0.05f;
}

// Makes one step at once when the flag rises, then repeats ever faster until it falls. Pointer and
// keys share the flag, so both repeat alike.
engine::Routine CounterOfferDisplay::HoldToRepeat(bool increment) {
    int n = 1;
    double noted = 0;
    engine::WaitUntil pressed{[this, increment] { return buttonsActive && Held(increment); }};
    // Captures n and noted by reference, so each check uses the current step count and time.
    // Releasing the button ends the pause early, and the small tolerance keeps rounding in the
    // time difference from costing an extra frame.
    engine::WaitUntil paused{[this, increment, &n, &noted] {
        return !Held(increment) || Time().GameTime() - noted >= GetSecondsToWait(n) - 1e-6;
    }};
    engine::NextFrame nextFrame;
    while (true) {
        co_await pressed;
        // Each new press starts again at the slow pace.
        n = 1;
        while (Held(increment) && CanStep(increment)) {
            noted = Time().GameTime();
            ExecuteOfferUpdate(increment);
            ++n;
            co_await paused;
        }
        // Stepping is not allowed (cap or 0): look again next frame.
        co_await nextFrame;
    }
}

bool CounterOfferDisplay::KeysAllowed() const {
    if (inputText && inputText->IsFocused())
        return false;
    // An active modal canvas at the scene's root blocks the keys. One already marked for
    // destruction no longer counts, though it may still be among the roots.
    for (const auto& root : Scene().Roots())
        if (auto* canvas = root->GetComponent<engine::Canvas>();
            canvas && canvas->Modal() && root->ActiveSelf() && !root->PendingDestroy())
            return false;
    return true;
}

bool CounterOfferDisplay::WheelMoves(bool increment) const {
    const float wheel = Input().WheelDelta();
    return increment ? wheel > 0 : wheel < 0;
}

engine::Routine CounterOfferDisplay::WatchStepKey(bool increment) {
    const engine::Key key = increment ? INCREMENT_OFFER_KEY : DECREMENT_OFFER_KEY;
    // KeysAllowed is asked only when the press begins; a hold under way ends by release or by the
    // display being frozen.
    engine::WaitUntil pressed{[this, increment, key] {
        return buttonsActive && KeysAllowed() && (Input().GetKeyDown(key) || WheelMoves(increment));
    }};
    // Freezing also counts as a release. The routine then waits for a new key-down, so a key kept
    // down across a freeze does not resume stepping by itself.
    engine::WaitUntil released{
        [this, increment, key] { return !buttonsActive || !(Input().GetKey(key) || WheelMoves(increment)); }};
    while (true) {
        co_await pressed;
        SetHeld(increment, true);
        co_await released;
        SetHeld(increment, false);
    }
}

engine::Routine CounterOfferDisplay::WatchTradeKey(bool deal) {
    const engine::Key key = deal ? DEAL_KEY : NO_DEAL_KEY;
    engine::WaitUntil pressed{
        [this, key] { return buttonsActive && KeysAllowed() && Input().GetKeyDown(key); }};
    engine::NextFrame nextFrame;
    while (true) {
        co_await pressed;
        if (tradeControls) {
            if (deal)
                tradeControls->DealButton();
            else
                tradeControls->NoDealButton();
        }
        // Waits out the frame in which the key went down, so one press is not taken twice.
        co_await nextFrame;
    }
}

// Only previews the typed number; the offer changes in OnEndEdit.
void CounterOfferDisplay::OnValueChanged(const std::string& value) {
    if (value.empty()) {
        if (displayText)
            displayText->SetText("");
        return;
    }
    const std::optional<int> typed = ParseWhole(value);
    if (!typed) {
        data::Log::Warning("The counter-offer " + value + " is not a whole number of the 32-bit range");
        ClearInput();
        if (displayText)
            displayText->SetText("");
        return;
    }
    if (displayText)
        displayText->SetText(data::Utils::GetLocalizedStringForNumber(*typed));
}

void CounterOfferDisplay::OnEndEdit(const std::string& value) {
    if (value.empty()) {
        // Selecting the field emptied it and saved its number through InputFieldAddOn, so leaving
        // it without typing restores the former offer.
        SetOfferValue(startingDisplayedNumber);
    } else if (const std::optional<int> typed = ParseWhole(value)) {
        priceGap = data::Utils::GetCounterOfferIncrement(*typed);
        day::TradeManager* trade = day::TradeManager::Instance();
        // The last argument below is false for a seller, which rounds the typed price down to its
        // step as in Inizialize. For a buyer, or when no trade is running, it is true.
        const bool seller = trade && trade->TradeService() && trade->TradeService()->Npc().isSeller();
        SetOfferValue(data::Utils::GetPriceRoundedByIncrement(*typed, priceGap, !seller));
    } else {
        data::Log::Warning("The counter-offer " + value + " cannot be read; the offer stays as it was");
    }
    // Runs after every outcome, so the field does not stay selected once editing ends.
    GetEngine().Events().SetSelected(nullptr);
}

}  // namespace korv::screens::shop
