#pragma once

#include <cstdint>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::shop {

class CounterOfferDisplay;

/// The three trade buttons of the counter (Counter-offer, Deal, No deal) and the offer being
/// composed on the display.
class TradeControls final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TradeControls";
    static constexpr const char* GAME_CONTROLLER_TAG = "GameController";
    static void Describe(engine::TypeBuilder& type);

    int CounterOffer() const { return counterOffer; }
    void SetCounterOffer(int v) { counterOffer = v; }
    bool ButtonPressed() const { return buttonPressed; }
    CounterOfferDisplay* Display() const { return counterOfferDisplay.Get(); }

    /// The start value and the cap of the offer, from the running trade.
    void SetupCounterOfferSlider();
    void EnableControllerButtons();
    void DisableControllerButtons();
    void SetControllerButtonsInteractable(bool interactable);
    /// Bound to the three buttons; Return and Delete serve Deal and No deal.
    void CounterOfferButton();
    void DealButton();
    void NoDealButton();

protected:
    void Start() override;

private:
    /// One action a frame: a second press in the same frame does nothing.
    bool FirstPressThisFrame();
    void Play(const engine::AudioClipPtr& clip);
    void SetCounterOfferClip(engine::ClipRef c) { counterOfferClip = std::move(c.clip); }
    void SetDealClip(engine::ClipRef c) { dealClip = std::move(c.clip); }
    void SetNodealClip(engine::ClipRef c) { nodealClip = std::move(c.clip); }
    void SetErrorClip(engine::ClipRef c) { errorClip = std::move(c.clip); }

    engine::Handle<CounterOfferDisplay> counterOfferDisplay;
    engine::AudioClipPtr counterOfferClip;
    engine::AudioClipPtr dealClip;
    engine::AudioClipPtr nodealClip;
    engine::AudioClipPtr errorClip;
    int counterOffer = 0;
    bool buttonPressed = false;
    std::int64_t lastActionFrame = -1;
};

}  // namespace korv::screens::shop
