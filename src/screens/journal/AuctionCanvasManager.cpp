/*
 * Switches between the pages of one auction session and routes the answers of its alert box.
 * Initialize opens the main page for the ad's kind; joining replaces it with a bidding page, which
 * reports back through the popup methods. A popup stores an action in the alert box, and answering
 * it goes through RemoveAlertWindow, which hides the box and runs the action a frame later.
 * actionPending covers that gap, so the quit and exit requests are ignored until the answer has
 * run. A standard auction returns to the list of lots, while storage and sell sessions end by
 * destroying the monitor.
 */
#include "screens/journal/AuctionCanvasManager.h"

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/AuctionPricing.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/AuctionAdAsset.h"
#include "screens/journal/AuctionAlertWindowManager.h"
#include "screens/journal/AuctionBuyMainPageManager.h"
#include "screens/journal/AuctionBuyStorageMainPageManager.h"
#include "screens/journal/AuctionPageManager.h"
#include "screens/journal/AuctionSellMainPageManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

using data::AuctionType;
using text::TextManager;

namespace {

// Gives null for an empty handle. Callers that use the result unchecked rely on the page being
// assigned and carrying its component.
template <class T>
T* On(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void AuctionCanvasManager::Describe(engine::TypeBuilder& type) {
    type.Property("buyMainPage", &AuctionCanvasManager::buyMainPage)
        .Property("buyAuctionPage", &AuctionCanvasManager::buyAuctionPage)
        .Property("buyStorageMainPage", &AuctionCanvasManager::buyStorageMainPage)
        .Property("buyStorageAuctionPage", &AuctionCanvasManager::buyStorageAuctionPage)
        .Property("sellMainPage", &AuctionCanvasManager::sellMainPage)
        .Property("alertWindow", &AuctionCanvasManager::alertWindow)
        .Property("myBidSound", &AuctionCanvasManager::SetMyBidSound)
        .Property("alertSound", &AuctionCanvasManager::SetAlertSound)
        .Property("endAuctionWinSound", &AuctionCanvasManager::SetEndAuctionWinSound)
        .Property("endAuctionFailSound", &AuctionCanvasManager::SetEndAuctionFailSound)
        .Property("choiceSound", &AuctionCanvasManager::SetChoiceSound)
        .Property("clockSound", &AuctionCanvasManager::SetClockSound)
        .FindsChild(BORDER_PATH);
}

// The event is stored before anything else reads it, because both the border tint and the choice
// of page go through GetAuctionType. Pages are cleared first so that just the chosen one is
// visible, and each page is shown before its own Initialize runs.
void AuctionCanvasManager::Initialize(AuctionAdAsset& auction) {
    sfx = GetComponent<engine::AudioSource>();
    currentAuctionAd = &auction;
    currentAuction = auction.AuctionEvent();
    ClearPages();
    if (engine::GameObject* border = Owner().Find(BORDER_PATH))
        SetColorByAuctionType(*border, false);
    switch (GetAuctionType()) {
        case AuctionType::TO_BUY_STORAGE:
            Show(buyStorageMainPage, true);
            On<AuctionBuyStorageMainPageManager>(buyStorageMainPage)
                ->Initialize(currentAuction.ItemsNumber());
            break;
        case AuctionType::TO_SELL:
            Show(sellMainPage, true);
            On<AuctionSellMainPageManager>(sellMainPage)->Initialize();
            data::AnalyticsService::AuctionSellStartSession();
            break;
        case AuctionType::TO_BUY:
            Show(buyMainPage, true);
            On<AuctionBuyMainPageManager>(buyMainPage)->Initialize(currentAuction.ItemsNumber());
            data::AnalyticsService::AuctionBuyStartSession();
            break;
        // An unhandled kind leaves the pages hidden and returns before the ad is marked, so the ad
        // stays unanswered.
        default:
            data::Log::Error("AuctionType non gestito - " +
                             std::to_string(static_cast<int>(GetAuctionType())));
            return;
    }
    SignAuctionAdAsRead();
}

void AuctionCanvasManager::SignAuctionAdAsRead() {
    if (AuctionAdAsset* ad = currentAuctionAd.Get())
        ad->MarkAnswered();
}

void AuctionCanvasManager::ClearPages() {
    // The alert box is in the list too, so changing page also takes down a box that is still open.
    for (const auto* page : {&buyMainPage, &buyAuctionPage, &buyStorageMainPage, &buyStorageAuctionPage,
                             &sellMainPage, &alertWindow})
        Show(*page, false);
}

void AuctionCanvasManager::SetColorByAuctionType(engine::GameObject& object, bool isButton) {
    const bool storage = GetAuctionType() == AuctionType::TO_BUY_STORAGE;
    // Buying from storage has its own pair of colours; the other kinds, selling included, share
    // the standard pair.
    const data::Color tint = storage
                                 ? (isButton ? STORAGE_AUCTION_BUTTON_COLOR : STORAGE_AUCTION_BORDER_COLOR)
                                 : (isButton ? STANDARD_AUCTION_BUTTON_COLOR : STANDARD_AUCTION_BORDER_COLOR);
    if (auto* image = object.GetComponent<engine::Image>())
        image->SetColor({tint.r, tint.g, tint.b, tint.a});
}

// The position is the lot's place on the buy page. The bidding page keeps it, and EndAuction reads
// it back to remove that lot.
void AuctionCanvasManager::JoinAuction(const data::NPCAssetInfo& auctionInfo, int auctionPosition) {
    ClearPages();
    PlayChoiceSound();
    Show(buyAuctionPage, true);
    On<AuctionPageManager>(buyAuctionPage)->InitializeStandardAuction(auctionInfo, auctionPosition);
}

void AuctionCanvasManager::JoinStorageAuction(const std::vector<data::NPC>& itemsList) {
    ClearPages();
    PlayChoiceSound();
    Show(buyStorageAuctionPage, true);
    On<AuctionPageManager>(buyStorageAuctionPage)->InitializeStorageAuction(itemsList);
}

AuctionAlertWindowManager* AuctionCanvasManager::AlertWindow() const {
    return On<AuctionAlertWindowManager>(alertWindow);
}

bool AuctionCanvasManager::AlertShowing() const {
    return alertWindow && alertWindow->ActiveSelf();
}

// A box with OK alone has nothing to cancel, so the back key runs its OK action, as when a result
// is acknowledged. For a question the back key means no, which resumes a paused auction.
void AuctionCanvasManager::AnswerAlertByBackKey() {
    AuctionAlertWindowManager* alert = AlertWindow();
    RemoveAlertWindow(alert->OkButtonOnly() ? alert->OkButtonMethod()
                                            : AuctionMonitorAction::AlertWindowCancelButton);
}

void AuctionCanvasManager::QuitAuctionMainPagePopup() {
    // An answer is already waiting for the next frame and its box is hidden, so without this test
    // a second press would open a new box over it.
    if (actionPending)
        return;
    if (AlertShowing())
        return AnswerAlertByBackKey();
    PlayAlertSound();
    Ask(TextManager::GetAuctionWantToQuitTitle(), TextManager::GetAuctionWantToQuitDescription(), false,
        AuctionMonitorAction::QuitAuctionMainPage);
}

void AuctionCanvasManager::ExitAuctionBeforeEndPopup(bool isStorageAuction) {
    if (actionPending)
        return;
    if (AlertShowing())
        return AnswerAlertByBackKey();
    // Pausing holds the countdown while the question is open. Cancelling lifts the pause through
    // AlertWindowCancelButton; this line is not reached when a box is already showing.
    if (auto* page = On<AuctionPageManager>(isStorageAuction ? buyStorageAuctionPage : buyAuctionPage))
        page->SetIsAuctionPaused(true);
    PlayAlertSound();
    // Confirming closes the monitor for a storage batch. For a standard lot it runs EndAuction, so
    // leaving early gives up that lot and returns to the remaining ones.
    Ask(TextManager::AuctionSureToExitTitle(), TextManager::AuctionSureToExitDescription(), false,
        isStorageAuction ? AuctionMonitorAction::QuitAuctionMainPage : AuctionMonitorAction::EndAuction);
}

// Called by the bidding page after any purchase has been made, so the box just reports the
// outcome. OK is its sole answer, and it leads where confirming an early exit does: back to the
// lots, or out of the monitor for storage.
void AuctionCanvasManager::EndAuctionResultsPopup(int bidValue, const std::string& bidderName,
                                                  bool isStorageAuction, bool hasPGWon) {
    PlayEndAuctionSound(hasPGWon);
    Ask(TextManager::AuctionEndedTitle(), TextManager::AuctionEndedDescription(bidValue, bidderName), true,
        isStorageAuction ? AuctionMonitorAction::QuitAuctionMainPage : AuctionMonitorAction::EndAuction);
}

void AuctionCanvasManager::SellItemPopup() {
    PlayAlertSound();
    Ask(TextManager::GetAuctionWantToSellThisItemTitle(),
        TextManager::GetAuctionWantToSellThisItemDescription(), false,
        AuctionMonitorAction::SellItemOnAuction);
}

void AuctionCanvasManager::SellItemOkPopup() {
    PlayAlertSound();
    Ask(TextManager::GetAuctionItemSoldOnAuctionTitle(),
        TextManager::GetAuctionItemSoldOnAuctionDescription(), true,
        AuctionMonitorAction::QuitAuctionSellMainPage);
}

void AuctionCanvasManager::Ask(const std::string& title, const std::string& description, bool okButtonOnly,
                               AuctionMonitorAction action) {
    Show(alertWindow, true);
    AlertWindow()->Initialize(title, description, okButtonOnly, action);
}

// Hiding the box makes a repeated answer fail the AlertShowing test, and actionPending keeps the
// quit and exit requests from opening another box before the action runs. The action is passed by
// value, so it does not depend on what the box holds a frame later.
void AuctionCanvasManager::RemoveAlertWindow(AuctionMonitorAction action) {
    if (actionPending || !AlertShowing())
        return;
    actionPending = true;
    Show(alertWindow, false);
    StartRoutine(RunNextFrame(action));
}

engine::Routine AuctionCanvasManager::RunNextFrame(AuctionMonitorAction action) {
    co_await engine::NextFrame{};
    // Cleared before the action runs, so the monitor already accepts requests again if the action
    // opens another box.
    actionPending = false;
    Run(action);
}

// Each enumerator has its case and there is no default. A new action needs one here, or its answer
// would close the box and do nothing.
void AuctionCanvasManager::Run(AuctionMonitorAction action) {
    switch (action) {
        case AuctionMonitorAction::AlertWindowCancelButton:
            return AlertWindowCancelButton();
        case AuctionMonitorAction::QuitAuctionMainPage:
            return QuitAuctionMainPage();
        case AuctionMonitorAction::QuitAuctionSellMainPage:
            return QuitAuctionSellMainPage();
        case AuctionMonitorAction::EndAuction:
            return EndAuction();
        case AuctionMonitorAction::SellItemOnAuction:
            return SellItemOnAuction();
    }
}

// Gives null on the main pages, where cancelling a question has no bidding to resume.
AuctionPageManager* AuctionCanvasManager::ShownBiddingPage() const {
    for (const auto* page : {&buyAuctionPage, &buyStorageAuctionPage})
        if (*page && (*page)->ActiveSelf())
            return On<AuctionPageManager>(*page);
    return nullptr;
}

void AuctionCanvasManager::AlertWindowCancelButton() {
    if (AuctionPageManager* page = ShownBiddingPage())
        page->SetIsAuctionPaused(false);
}

// Serves both a finished standard auction and one left early. The lot is removed before
// PopulateMainPage, so the redrawn list no longer offers it: after bidding on position 2,
// RemoveAuction(2) runs first and the rest are drawn afterwards.
void AuctionCanvasManager::EndAuction() {
    Show(buyMainPage, true);
    auto* list = On<AuctionBuyMainPageManager>(buyMainPage);
    if (auto* page = On<AuctionPageManager>(buyAuctionPage))
        list->RemoveAuction(page->AuctionPosition());
    Show(buyAuctionPage, false);
    list->PopulateMainPage();
}

void AuctionCanvasManager::SellItemOnAuction() {
    On<AuctionSellMainPageManager>(sellMainPage)->SellItem();
}

void AuctionCanvasManager::CloseAuctionMonitor() {
    // Destruction is still pending after Destroy, so a second close request can arrive; it stops
    // here.
    if (Owner().PendingDestroy())
        return;
    ClearPages();
    Destroy(Owner());
}

// The clock has a source of its own because Play swaps the clip on sfx, and a bid sound would
// otherwise replace the ticking.
void AuctionCanvasManager::PlayClockSound(engine::AudioSource* audioSource) {
    if (!audioSource || !clockSound)
        return;
    audioSource->SetClip(clockSound);
    ScreenUtils::PlayEffectAudioSource(audioSource);
}

void AuctionCanvasManager::Play(const engine::AudioClipPtr& clip) {
    // Covers a sound requested before Initialize has fetched the source.
    if (!sfx)
        sfx = GetComponent<engine::AudioSource>();
    if (!sfx || !clip)
        return;
    sfx->SetClip(clip);
    ScreenUtils::PlayEffectAudioSource(sfx);
}

data::Item AuctionCanvasManager::GenerateNewAuctionItem(int level) {
    return rules::AuctionPricing::GenerateNewAuctionItem(level);
}

data::NPC AuctionCanvasManager::GenerateNewAuctionNPC(int level, const data::Item& item) {
    return rules::AuctionPricing::GenerateNewAuctionNPC(level, item);
}

}  // namespace korv::screens::journal
