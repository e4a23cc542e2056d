#pragma once

#include "rules/FreeGiftAdvertising.h"

namespace korv::day {

/// The journal's free gift asks the advertising manager whether rewarded videos are shown here.
class AdsFreeGiftAdvertising : public rules::FreeGiftAdvertising {
public:
    bool FreeGiftRewardedAdsAreShown() const override;
};

}  // namespace korv::day
