/*
 * Runs the free-gift offer from the opened window to the paid gift. Initialize copies the gift
 * from the ad and fills the texts and picture; OK then asks the advertising manager for a video.
 * The outcome comes back through RewardEventAdIsOK, which closes the window and grants the gift,
 * while a refused video leads to the connection window and leaves this one open.
 */
#include "screens/journal/RewardAdWindowCanvas.h"

#include "data/HolidayType.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/DirectEventService.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/JournalWindows.h"
#include "screens/journal/RewardAdAsset.h"
#include "screens/menus/ConnectionProblemWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "services/AdsManager.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

using text::TextManager;

// Handlers are bound by name, so these strings must match the names callers use. The back key
// shares CancelButton.
void RewardAdWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &RewardAdWindowCanvas::OkButton)
        .Handler("CancelButton", &RewardAdWindowCanvas::CancelButton)
        .Handler("CloseByBackButton", &RewardAdWindowCanvas::CancelButton)
        .Handler("RewardEventAdIsOK", &RewardAdWindowCanvas::RewardEventAdIsOK)
        .Property("connectionProblemWindowPrefab", &RewardAdWindowCanvas::connectionProblemWindowPrefab)
        .FindsChild(GIFT_IMAGE_PATH);
}

// The ad is kept as a handle and its reward as a copy, so the gift can still be granted when the
// ad's object no longer resolves.
void RewardAdWindowCanvas::Initialize(RewardAdAsset& article) {
    rewardAd = &article.Owner();
    reward = article.Reward();
    JournalWindows::SetText(Owner(), menus::GenericWindow::TITLE_PATH, TextManager::GetRewardEffectTitle());
    JournalWindows::SetText(Owner(), menus::GenericWindow::DESCRIPTION_PATH,
                            TextManager::GetRewardEffectDescription());
    if (auto* bundles = storage::AssetBundleManager::Instance())
        if (engine::GameObject* image = Owner().Find(GIFT_IMAGE_PATH))
            image->GetComponent<engine::Image>()->SetSprite(
                bundles->GetHolidayContent(data::HolidayType::XMAS, GIFT_PICTURE));
}

void RewardAdWindowCanvas::OkButton() {
    if (buttonPressed || Owner().PendingDestroy())
        return;
    buttonPressed = true;
    auto* ads = services::AdsManager::Instance();
    // A missing manager counts like a video that could not be shown.
    if (!ads || !ads->ShowRewardedAdForFreeGift())
        RewardEventAdIsNotOK();
    // Released again, unlike in CancelButton, so that OK can ask for a video another time after a
    // failure.
    buttonPressed = false;
}

void RewardAdWindowCanvas::CancelButton() {
    if (buttonPressed || Owner().PendingDestroy())
        return;
    buttonPressed = true;
    Destroy(Owner());
}

void RewardAdWindowCanvas::RewardEventAdIsNotOK() {
    if (auto* connection = ScreenUtils::OpenWindowWith<menus::ConnectionProblemWindowCanvas>(
            GetEngine(), connectionProblemWindowPrefab))
        connection->Initialize(services::ConnectionGamePhase::REWARD_AD);
}

void RewardAdWindowCanvas::RewardEventAdIsOK(bool byCloseButton) {
    // A window already closing has given its answer: a second continuation grants nothing.
    if (Owner().PendingDestroy())
        return;
    // Marking the window for destruction comes before the grant, so a repeated call stops at the
    // check above.
    Destroy(Owner());
    if (!byCloseButton)
        GrantGift();
}

void RewardAdWindowCanvas::GrantGift() {
    // The effect is applied first and does not depend on the ad; the sound and the answered mark
    // are skipped when the ad is gone.
    rules::DirectEventService::ResolveEventEffect(reward.Effect(), reward.EffectValue());
    auto* ad = rewardAd ? rewardAd->GetComponent<RewardAdAsset>() : nullptr;
    if (ad)
        ad->PlayAdSound();
    if (auto* message = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
            GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW))
        message->PrintOnWindow(TextManager::RewardAdTitle(reward), TextManager::RewardAdDescription(reward),
                               false, false);
    if (ad)
        ad->MarkAnswered();
}

}  // namespace korv::screens::journal
