#pragma once

namespace korv::rules {

/// The advertising manager as the journal's free gift sees it: the gift is a rewarded video, so it
/// is offered only where such videos are shown, and listed only while one is ready.
class FreeGiftAdvertising {
public:
    virtual ~FreeGiftAdvertising() = default;
    virtual bool FreeGiftRewardedAdsAreShown() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    /// Whether the advertising service has been initialised, as the missed-ad report tells.
    virtual bool IsInitialized() const = 0;
    /// The connectivity check's last result, as the missed-ad report tells.
    virtual bool InternetIsAvailable() const = 0;
};

}  // namespace korv::rules
