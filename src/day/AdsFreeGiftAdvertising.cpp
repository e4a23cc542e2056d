/*
 * Answers the free gift's questions by asking the service singletons anew on each call, keeping no
 * state of its own. Whether the ads are shown is a static question, answered even without a
 * manager instance.
 */
#include "day/AdsFreeGiftAdvertising.h"

#include "services/AdsManager.h"
#include "services/ConnectivityCheckerManager.h"

namespace korv::day {

bool AdsFreeGiftAdvertising::FreeGiftRewardedAdsAreShown() const {
    return services::AdsManager::FreeGiftRewardedAdsAreShown();
}

bool AdsFreeGiftAdvertising::IsRewardedAdReady() const {
    const auto* ads = services::AdsManager::Instance();
    return ads && ads->IsRewardedAdReady();
}

bool AdsFreeGiftAdvertising::IsInitialized() const {
    const auto* ads = services::AdsManager::Instance();
    return ads && ads->IsInitialized();
}

bool AdsFreeGiftAdvertising::InternetIsAvailable() const {
    // Without a checker the game counts as offline.
    const auto* checker = services::ConnectivityCheckerManager::Instance();
    return checker && checker->InternetIsAvailable();
}

}  // namespace korv::day
