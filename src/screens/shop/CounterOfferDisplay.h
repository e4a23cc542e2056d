#pragma once

#include <string>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/InputState.h"
#include "engine/Routine.h"

namespace korv::engine {
class InputField;
class Text;
}  // namespace korv::engine

namespace korv::screens::shop {

class TradeControls;

/// The number display on which the player composes a counter-offer: stepped with plus and minus
/// (held down to repeat), Page Up and Page Down or the wheel, or typed; Return and Delete are
/// Deal and No deal while the display is active.
class CounterOfferDisplay final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CounterOfferDisplay";
    static constexpr engine::Key INCREMENT_OFFER_KEY = engine::Key::PageUp;
    static constexpr engine::Key DECREMENT_OFFER_KEY = engine::Key::PageDown;
    static constexpr engine::Key DEAL_KEY = engine::Key::Return;
    static constexpr engine::Key NO_DEAL_KEY = engine::Key::Delete;
    /// Stepping up stops here: the next step would leave the 32-bit range.
    static constexpr int MAXIMUM_OFFER = 2'147'000'000;
    static void Describe(engine::TypeBuilder& type);

    bool IncrementOfferButton() const { return incrementOfferButton; }
    void SetIncrementOfferButton(bool v) { incrementOfferButton = v; }
    bool DecrementOfferButton() const { return decrementOfferButton; }
    void SetDecrementOfferButton(bool v) { decrementOfferButton = v; }
    bool ButtonsActive() const { return buttonsActive; }
    /// While the offer steps, the plus and minus take presses and the screen's arrows rest, so
    /// that Return stays Deal; a frozen or closed offer gives the arrows back.
    void SetButtonsActive(bool active);
    int StartingDisplayedNumber() const { return startingDisplayedNumber; }
    void SetStartingDisplayedNumber(int v) { startingDisplayedNumber = v; }
    int MaxOffer() const { return maxOffer; }
    int PriceGap() const { return priceGap; }

    /// Prepares the display for an offer: the start value rounded down to its step, the cap
    /// (-1: none) for stepping up.
    void Inizialize(int initialPrice, int maxOffer);
    void DeInizialize();
    /// Bound to the input's change and end-of-edit events.
    void OnValueChanged(const std::string& value);
    void OnEndEdit(const std::string& value);
    /// The text of the input as the player left it, for the select hook.
    std::string InputText() const;
    void ClearInput();
    /// One step up or down from the value shown.
    void ExecuteOfferUpdate(bool increment);
    /// The pause before the n-th step of a held button.
    static float GetSecondsToWait(int n);
    /// The display's keys are the field's while it is edited, and nobody's under a window.
    bool KeysAllowed() const;

protected:
    void Start() override;

private:
    engine::Routine HoldToRepeat(bool increment);
    engine::Routine WatchStepKey(bool increment);
    engine::Routine WatchTradeKey(bool deal);
    bool Held(bool increment) const { return increment ? incrementOfferButton : decrementOfferButton; }
    void SetHeld(bool increment, bool v) { (increment ? incrementOfferButton : decrementOfferButton) = v; }
    bool CanStep(bool increment) const;
    bool WheelMoves(bool increment) const;
    void SetOfferValue(int value);
    void Show(int value);
    void SetRegulatorButton(engine::ClipRef clip) { regulatorButton = std::move(clip.clip); }

    engine::AudioClipPtr regulatorButton;
    bool incrementOfferButton = false;
    bool decrementOfferButton = false;
    bool buttonsActive = false;
    int priceGap = 1;
    int maxOffer = -1;
    engine::Handle<engine::InputField> inputText;
    engine::Handle<engine::Text> displayText;
    engine::Handle<TradeControls> tradeControls;
    int startingDisplayedNumber = 0;
};

}  // namespace korv::screens::shop
