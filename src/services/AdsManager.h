#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"
#include "services/RewardedVideoProvider.h"

namespace korv::services {

/// The one advertising manager of the run: it keeps one rewarded video loaded on phones, shows
/// it for the free gift and continues the waiting journal flows on the main thread.
class AdsManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AdsManager";
    static constexpr double RELOAD_WAIT_SECONDS = 60;
    static constexpr std::string_view ANDROID_REWARDED_AD_UNIT = "korvastelle-android-rewarded";
    static constexpr std::string_view IPHONE_REWARDED_AD_UNIT = "korvastelle-iphone-rewarded";
    /// The windows the dispatcher continues, by their objects' names.
    static constexpr std::string_view REWARD_WINDOW_NAME = "RewardAdWindowCanvas";
    static constexpr std::string_view SHOP_RENT_WINDOW_NAME = "ShopRentWindowCanvas";
    static void Describe(engine::TypeBuilder&) {}

    static AdsManager* Instance();
    /// The rewarded-video service every manager made from now on uses; none puts the local one
    /// with its default settings back.
    static void UseProvider(std::shared_ptr<RewardedVideoProvider> provider);

    bool IsInitialized() const { return isInitialized; }
    bool IsRewardedAdReady() const;
    static bool FreeGiftRewardedAdsAreShown();
    /// Starts the video for the reward window; false when none is ready, so the window opens
    /// the connection window.
    bool ShowRewardedAdForFreeGift();
    void ShowInterstitialAdToRentShop() { interstitialRentShopShown = true; }

    void HandleRewardedVideoLoaded();
    void HandleRewardedVideoFailedToLoad(const std::string& reason);
    void HandleFreeGiftVideoRewarded();
    void HandleFreeGiftVideoClosed();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Initialization();
    engine::Routine ContinueAfterAd();
    engine::Routine LoadRewardedVideo(bool withWait);
    void RequestRewardedVideo(bool withWait);
    static void Continue(engine::GameObject* window, std::string_view handler,
                         const engine::Argument& argument);

    std::shared_ptr<RewardedVideoProvider> rewardedVideo;
    bool isInitialized = false;
    bool rewardedVideoReady = false;
    bool interstitialRentShopShown = false;
    bool rewardedFreeGiftShown = false;
    bool claimed = false;
};

}  // namespace korv::services
