#include "day/AdsFreeGiftAdvertising.h"

#include "services/AdsManager.h"

namespace korv::day {

bool AdsFreeGiftAdvertising::FreeGiftRewardedAdsAreShown() const {
    return services::AdsManager::FreeGiftRewardedAdsAreShown();
}

}  // namespace korv::day
