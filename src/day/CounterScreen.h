#pragma once

#include <string>

#include "data/Color.h"
#include "data/Item.h"
#include "data/NPCAssetInfo.h"
#include "data/TutorialTip.h"

namespace korv::day {

/// What the queue and the trade show at the counter: the speech balloon, the item sheet, the
/// counter-offer controls, the end-of-trade window, the table and the sounds. The shop screen
/// implements it; without one nothing is shown and the day's rules run all the same.
class CounterScreen {
public:
    virtual ~CounterScreen() = default;

    // The speech balloon.
    /// The neutral background for a recurrent character, else the buyer-seller one; the label
    /// and the frame's text colour.
    virtual void SetBalloonStyle(bool, const std::string&, const data::Color&) {}
    virtual void PopInBalloon() {}
    /// The balloon pops out with all its buttons.
    virtual void PopOutBalloon() {}
    virtual void PresentationSpeech(data::NPCAssetInfo&) {}
    virtual void AlreadySold(data::NPCAssetInfo&) {}
    virtual void SetBalloonText(const std::string&) {}
    virtual void FireBalloonTrigger(const std::string&) {}
    virtual void SetFinalSpeech(const std::string&) {}
    virtual void SetFakeSpeech(const std::string&) {}
    /// The brainwash answer on the balloon's first button.
    virtual void OfferBrainwash() {}
    /// The balloon shows the scan view of the visit's item (the mafia's fake).
    virtual void ShowScanItem(const data::NPCAssetInfo&) {}

    // The item sheet and the counter-offer controls.
    /// The customer's item, or a buyer's money, on the table and the item sheet.
    virtual void ShowItem(const data::NPC&) {}
    virtual void SetDealButtonInteractable(bool) {}
    /// The table's price text, "<b>" + money + "</b>".
    virtual void SetCurrentPrice(const std::string&) {}
    /// On a last call the display stays at the customer's price, without a cap.
    virtual void FreezeCounterOffer(int) {}
    virtual void SetCounterOfferButtonsActive(bool) {}
    virtual void DisableControllerButtons() {}
    /// Scan controls off and the item sheet slid out.
    virtual void ResetTradeControls() {}

    // The end-of-trade window; its OK calls NPCQueue::EndTradeWindowClosed.
    virtual void ShowEndTradeWindow(const std::string&, const std::string&) {}

    // The table and the tips.
    virtual void ClearTableItem() {}
    virtual void SetInventoryButton(bool) {}
    virtual void ShowTutorialTip(data::TutorialTip) {}

    // Sounds.
    virtual void PlayQueueSound() {}
    virtual void PlayFailSound() {}
    virtual void PlayRefusalSound() {}
};

}  // namespace korv::day
