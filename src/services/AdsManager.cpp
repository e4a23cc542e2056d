/*
 * Keeps one rewarded video loaded on phones and turns its events into messages for the waiting
 * journal windows. Awake claims the single instance, and Start runs two routines for the claimed
 * one: Initialization picks the provider and asks for the first video, ContinueAfterAd waits on
 * two flags. Video handlers and show methods only raise those flags; the routine lowers them and
 * sends the window its message. A closed video leads to an immediate reload, a failed load to one
 * after a wait.
 */
#include "services/AdsManager.h"

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "engine/FrameTime.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/SingleInstance.h"
#include "services/ConnectivityCheckerManager.h"
#include "services/LocalRewardedVideoProvider.h"

namespace korv::services {

namespace {

// Built on first use and shared by all managers; while it is empty, Initialization makes a
// LocalRewardedVideoProvider instead.
std::shared_ptr<RewardedVideoProvider>& ChosenProvider() {
    static std::shared_ptr<RewardedVideoProvider> chosen;
    return chosen;
}

bool IsPhone() {
    const data::Platform platform = data::PlatformProfile::Current();
    return platform == data::Platform::Android || platform == data::Platform::IPhone;
}

std::string AdUnitId() {
    return std::string(data::PlatformProfile::Current() == data::Platform::IPhone
                           ? AdsManager::IPHONE_REWARDED_AD_UNIT
                           : AdsManager::ANDROID_REWARDED_AD_UNIT);
}

}  // namespace

AdsManager* AdsManager::Instance() {
    return engine::SingleInstance<AdsManager>::Instance();
}

// A running manager keeps the provider it took in Initialization. One set before that point, even
// after Start, is still picked up.
void AdsManager::UseProvider(std::shared_ptr<RewardedVideoProvider> provider) {
    ChosenProvider() = std::move(provider);
}

bool AdsManager::FreeGiftRewardedAdsAreShown() {
    return IsPhone();
}

void AdsManager::Awake() {
    claimed = engine::SingleInstance<AdsManager>::Claim(*this, true);
}

void AdsManager::Start() {
    if (!claimed)
        return;
    // ContinueAfterAd runs on every platform, because the desktop also raises
    // rewardedFreeGiftShown and needs its window continued.
    StartRoutine(Initialization());
    StartRoutine(ContinueAfterAd());
}

// rewardedVideo stays null until Initialization has passed its one-second wait, and for good off
// phones, so every use outside that routine checks it or a condition that implies it.
void AdsManager::Update() {
    if (rewardedVideo)
        rewardedVideo->Poll(Time().GameTime());
}

void AdsManager::OnDestroy() {
    if (!claimed)
        return;
    // The service may outlive the manager: its events must not reach a manager that is gone.
    if (rewardedVideo) {
        rewardedVideo->UnsubscribeShowEvents();
        rewardedVideo->SubscribeLoadEvents(nullptr, nullptr);
    }
    data::Log::Info("AdsManager Coroutines stopped");
}

engine::Routine AdsManager::Initialization() {
    co_await engine::WaitForSeconds{1};
    if (!IsPhone() || isInitialized)
        co_return;
    // Set before a provider is chosen, so it tells that setup was reached, not that a video is
    // ready.
    isInitialized = true;
    rewardedVideo =
        ChosenProvider()
            ? ChosenProvider()
            : std::make_shared<LocalRewardedVideoProvider>(LocalRewardedVideoProvider::Settings{});
    rewardedVideo->Initialize(GetEngine());
    // The handlers go in before the first request, so the result of that load finds them in place.
    rewardedVideo->SubscribeLoadEvents(
        [this] { HandleRewardedVideoLoaded(); },
        [this](std::string reason) { HandleRewardedVideoFailedToLoad(reason); });
    RequestRewardedVideo(false);
}

void AdsManager::RequestRewardedVideo(bool withWait) {
    // Lowered at once, even when the load itself waits, so no video counts as ready during the 60
    // seconds before a retry.
    rewardedVideoReady = false;
    StartRoutine(LoadRewardedVideo(withWait));
}

engine::Routine AdsManager::LoadRewardedVideo(bool withWait) {
    if (!IsPhone())
        co_return;
    if (withWait) {
        data::Log::Info("Loading the next rewarded video in 60 seconds");
        co_await engine::WaitForSeconds{RELOAD_WAIT_SECONDS};
    }
    if (rewardedVideo)
        rewardedVideo->Load(AdUnitId());
}

void AdsManager::HandleRewardedVideoLoaded() {
    rewardedVideoReady = true;
    data::Log::Info("Rewarded video loaded");
}

// Each failure asks for another delayed load, so retries go on about once a minute, without a
// limit, until one succeeds.
void AdsManager::HandleRewardedVideoFailedToLoad(const std::string& reason) {
    rewardedVideoReady = false;
    data::Log::Warning("Rewarded video failed to load: " + reason);
    RequestRewardedVideo(true);
}

// Off phones this only tells whether the build is a development one, and does not imply that
// rewardedVideo exists. On phones the flag, the provider and its own IsLoaded must all agree.
bool AdsManager::IsRewardedAdReady() const {
    if (!IsPhone())
        return data::PlatformProfile::IsDevelopment();
    return rewardedVideoReady && rewardedVideo && rewardedVideo->IsLoaded();
}

// True means that the flow goes on, either at once or with a video started; it does not mean that
// the reward is earned. That is told by rewardedFreeGiftShown alone.
bool AdsManager::ShowRewardedAdForFreeGift() {
    // The local video plays in the development build too, so the phone profiles show it there;
    // elsewhere the development build and the desktop continue at once, as no video plays there.
    if (data::PlatformProfile::Current() == data::Platform::Desktop ||
        (data::PlatformProfile::IsDevelopment() && !IsPhone())) {
        // Only the flag is raised here; the window gets its message from ContinueAfterAd, not from
        // inside this call.
        rewardedFreeGiftShown = true;
        return true;
    }
    // The off-phone development build, where readiness says nothing about the provider, has
    // already returned above, so the pointer is set whenever IsRewardedAdReady is true here.
    if (IsRewardedAdReady() && rewardedVideo->IsLoaded()) {
        // The last video's handlers go only now, not when it closed: a reward that comes after
        // its close is still granted, once.
        rewardedVideo->UnsubscribeShowEvents();
        rewardedVideo->SubscribeShowEvents([this] { HandleFreeGiftVideoRewarded(); },
                                           [this] { HandleFreeGiftVideoClosed(); });
        data::Log::Info("Showing the rewarded video for the free gift");
        rewardedVideo->Show();
        return true;
    }
    // Without a checker the miss is reported as having no Internet.
    const auto* checker = ConnectivityCheckerManager::Instance();
    data::AnalyticsService::AdNotShown(data::AnalyticsService::AdType::R_ARTICLE, isInitialized, false,
                                       checker && checker->InternetIsAvailable());
    return false;
}

// A video closed without this event leaves the flag down, so the reward window is not continued.
void AdsManager::HandleFreeGiftVideoRewarded() {
    data::AnalyticsService::AdShown(data::AnalyticsService::AdType::R_ARTICLE);
    rewardedFreeGiftShown = true;
}

// The next load starts whether or not the reward came, as a shown video is used up.
void AdsManager::HandleFreeGiftVideoClosed() {
    data::Log::Info("Rewarded video closed");
    RequestRewardedVideo(false);
}

void AdsManager::Continue(engine::GameObject* window, std::string_view handler,
                          const engine::Argument& argument) {
    if (!window || window->PendingDestroy()) {
        data::Log::Warning("The window that " + std::string(handler) + " continues is gone");
        return;
    }
    window->SendMessage(handler, argument);
}

engine::Routine AdsManager::ContinueAfterAd() {
    for (;;) {
        // Flags, not counters: requests of one kind raised before the routine wakes become a
        // single message.
        co_await engine::WaitUntil{[this] { return interstitialRentShopShown || rewardedFreeGiftShown; }};
        // With both flags up the shop goes first; the gift's flag stays up and ends the wait of
        // the next pass.
        if (interstitialRentShopShown) {
            // Lowered before the message goes out, so a request that the window's handler raises
            // in turn is not wiped.
            interstitialRentShopShown = false;
            Continue(Scene().Find(SHOP_RENT_WINDOW_NAME), "RentShop", {});
        } else {
            rewardedFreeGiftShown = false;
            Continue(Scene().Find(REWARD_WINDOW_NAME), "RewardEventAdIsOK", engine::Argument{false});
        }
    }
}

}  // namespace korv::services
