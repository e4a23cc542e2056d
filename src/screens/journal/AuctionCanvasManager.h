#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/AuctionEvent.h"
#include "data/Color.h"
#include "data/Item.h"
#include "data/NPC.h"
#include "data/NPCAssetInfo.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "screens/journal/AuctionMonitorAction.h"

namespace korv::screens::journal {

class AuctionAdAsset;
class AuctionAlertWindowManager;
class AuctionPageManager;

/// The auction monitor over the journal: one page per auction kind, the two bidding pages and
/// the alert box whose OK runs one of the monitor's actions. Only a purchase or a sale changes the
/// game; leaving the monitor never reopens the day's auction.
class AuctionCanvasManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionCanvasManager";
    static constexpr const char* BORDER_PATH = "ComputerDisplay/Bordo";
    static constexpr data::Color STANDARD_AUCTION_BORDER_COLOR = data::Color::FromRgb(16, 10, 197);
    static constexpr data::Color STANDARD_AUCTION_BUTTON_COLOR = data::Color::FromRgb(0, 33, 253);
    static constexpr data::Color STORAGE_AUCTION_BORDER_COLOR = data::Color::FromRgb(36, 143, 41);
    static constexpr data::Color STORAGE_AUCTION_BUTTON_COLOR = data::Color::FromRgb(53, 248, 62);
    static void Describe(engine::TypeBuilder& type);

    /// Shows the page of the ad's kind and marks the ad answered.
    void Initialize(AuctionAdAsset& auction);
    void ClearPages();
    /// Tints the object's picture in the colours of the auction's kind.
    void SetColorByAuctionType(engine::GameObject& object, bool isButton);
    void JoinAuction(const data::NPCAssetInfo& auctionInfo, int auctionPosition);
    void JoinStorageAuction(const std::vector<data::NPC>& itemsList);

    /// The main pages' close button and back key: asks whether to leave, or answers the open box.
    void QuitAuctionMainPagePopup();
    /// The bidding pages' exit button and back key: pauses the bidding and asks whether to leave.
    void ExitAuctionBeforeEndPopup(bool isStorageAuction);
    void EndAuctionResultsPopup(int bidValue, const std::string& bidderName, bool isStorageAuction,
                                bool hasPGWon);
    void SellItemPopup();
    void SellItemOkPopup();
    /// Hides the alert box and runs the action on the next frame; once per box shown.
    void RemoveAlertWindow(AuctionMonitorAction action);

    void AlertWindowCancelButton();
    void EndAuction();
    void QuitAuctionMainPage() { CloseAuctionMonitor(); }
    void QuitAuctionSellMainPage() { CloseAuctionMonitor(); }
    void SellItemOnAuction();
    void CloseAuctionMonitor();

    data::AuctionType GetAuctionType() const { return currentAuction.AuctionType(); }
    AuctionAlertWindowManager* AlertWindow() const;
    bool AlertShowing() const;

    void PlayNewBidSound() { Play(myBidSound); }
    void PlayAlertSound() { Play(alertSound); }
    void PlayEndAuctionSound(bool hasPGWon) { Play(hasPGWon ? endAuctionWinSound : endAuctionFailSound); }
    void PlayChoiceSound() { Play(choiceSound); }
    /// The clock on the bidding page's own source.
    void PlayClockSound(engine::AudioSource* audioSource);

    static data::Item GenerateNewAuctionItem(int level);
    static data::NPC GenerateNewAuctionNPC(int level, const data::Item& item);

private:
    /// The journal's ad shows its cross and can no longer be pressed.
    void SignAuctionAdAsRead();
    void Play(const engine::AudioClipPtr& clip);
    void Ask(const std::string& title, const std::string& description, bool okButtonOnly,
             AuctionMonitorAction action);
    /// The answer the back key gives to the box on show: OK for a result, cancel for a question.
    void AnswerAlertByBackKey();
    AuctionPageManager* ShownBiddingPage() const;
    engine::Routine RunNextFrame(AuctionMonitorAction action);
    void Run(AuctionMonitorAction action);

    void SetMyBidSound(engine::ClipRef v) { myBidSound = std::move(v.clip); }
    void SetAlertSound(engine::ClipRef v) { alertSound = std::move(v.clip); }
    void SetEndAuctionWinSound(engine::ClipRef v) { endAuctionWinSound = std::move(v.clip); }
    void SetEndAuctionFailSound(engine::ClipRef v) { endAuctionFailSound = std::move(v.clip); }
    void SetChoiceSound(engine::ClipRef v) { choiceSound = std::move(v.clip); }
    void SetClockSound(engine::ClipRef v) { clockSound = std::move(v.clip); }

    engine::Handle<engine::GameObject> buyMainPage, buyAuctionPage, buyStorageMainPage, buyStorageAuctionPage,
        sellMainPage, alertWindow;
    engine::AudioSource* sfx = nullptr;
    engine::AudioClipPtr myBidSound, alertSound, endAuctionWinSound, endAuctionFailSound, choiceSound,
        clockSound;
    engine::Handle<AuctionAdAsset> currentAuctionAd;
    data::AuctionEvent currentAuction;
    bool actionPending = false;
};

}  // namespace korv::screens::journal
