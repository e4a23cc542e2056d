#pragma once

namespace korv::rules {

/// The advertising manager as the journal's free gift sees it: the gift is a rewarded video, so it
/// is offered only where such videos are shown.
class FreeGiftAdvertising {
public:
    virtual ~FreeGiftAdvertising() = default;
    virtual bool FreeGiftRewardedAdsAreShown() const = 0;
};

}  // namespace korv::rules
