#pragma once

#include "rules/FreeGiftAdvertising.h"

namespace korv::day {

/// The journal's free gift asks the advertising manager whether rewarded videos are shown here and
/// whether one is ready, and the connectivity checker whether the game is online. Without a
/// manager no video is ready.
class AdsFreeGiftAdvertising : public rules::FreeGiftAdvertising {
public:
    bool FreeGiftRewardedAdsAreShown() const override;
    bool IsRewardedAdReady() const override;
    bool IsInitialized() const override;
    bool InternetIsAvailable() const override;
};

}  // namespace korv::day
