#pragma once

#include <string_view>

#include "day/CounterScreen.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

class CounterOfferDisplay;
class ItemDetails;
class NPCBaloon;
class TradeControls;

/// What the queue and the trade show at the counter: the speech balloon and its answers, the
/// item on the table and its sheet, the counter-offer controls, the end-of-trade window, the
/// table's notebook button and the counter's sounds. Sits on the queue's object and becomes the
/// screen of the queue and of the trade when the scene starts.
class ShopCounterScreen final : public engine::Component, public day::CounterScreen {
public:
    static constexpr std::string_view TYPE_NAME = "ShopCounterScreen";
    static void Describe(engine::TypeBuilder& type);

    void SetBalloonStyle(bool neutral, const std::string& label, const data::Color& frame) override;
    void PopInBalloon() override;
    void PopOutBalloon() override;
    void PresentationSpeech(data::NPCAssetInfo& visit) override;
    void AlreadySold(data::NPCAssetInfo& visit) override;
    void SetBalloonText(const std::string& speech) override;
    void FireBalloonTrigger(const std::string& trigger) override;
    void SetFinalSpeech(const std::string& speech) override;
    void SetFakeSpeech(const std::string& speech) override;
    void OfferBrainwash() override;

    void ShowItem(const data::NPC& customer) override;
    void SetDealButtonInteractable(bool interactable) override;
    void SetCurrentPrice(const std::string& price) override;
    void FreezeCounterOffer(int offer) override;
    void SetCounterOfferButtonsActive(bool active) override;
    void DisableControllerButtons() override;
    void ResetTradeControls() override;

    void ShowEndTradeWindow(const std::string& title, const std::string& description) override;

    void ClearTableItem() override;
    void SetInventoryButton(bool interactable) override;
    void ShowTutorialTip(data::TutorialTip tip) override;

    void PlayQueueSound() override;
    void PlayFailSound() override;
    void PlayRefusalSound() override;

protected:
    void Start() override;

private:
    NPCBaloon* Balloon() const;
    ItemDetails* Details() const;
    TradeControls* Controls() const;
    CounterOfferDisplay* Display() const;
    void Play(const engine::AudioClipPtr& clip);
    void SetQueueClip(engine::ClipRef c) { queueClip = std::move(c.clip); }
    void SetFailClip(engine::ClipRef c) { failClip = std::move(c.clip); }
    void SetErrorClip(engine::ClipRef c) { errorClip = std::move(c.clip); }

    std::string endTradeWindowPrefab;
    engine::AudioClipPtr queueClip;
    engine::AudioClipPtr failClip;
    engine::AudioClipPtr errorClip;
};

}  // namespace korv::screens::shop
