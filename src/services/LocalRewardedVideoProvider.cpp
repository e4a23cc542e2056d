#include "services/LocalRewardedVideoProvider.h"

namespace korv::services {

void LocalRewardedVideoProvider::SubscribeLoadEvents(std::function<void()> loaded,
                                                     std::function<void(std::string)> failedToLoad) {
    onLoaded = std::move(loaded);
    onFailedToLoad = std::move(failedToLoad);
}

void LocalRewardedVideoProvider::Load(const std::string&) {
    loading = true;
    loadStartedAt.reset();
}

void LocalRewardedVideoProvider::SubscribeShowEvents(std::function<void()> rewarded,
                                                     std::function<void()> closed) {
    onRewarded = std::move(rewarded);
    onClosed = std::move(closed);
}

void LocalRewardedVideoProvider::UnsubscribeShowEvents() {
    onRewarded = nullptr;
    onClosed = nullptr;
}

void LocalRewardedVideoProvider::Show() {
    if (!loaded)
        return;
    loaded = false;
    playing = true;
}

void LocalRewardedVideoProvider::Poll(double now) {
    if (playing) {
        playing = false;
        // Copies: a handler may request the next video, which drops the subscriptions.
        auto rewarded = onRewarded;
        auto closed = onClosed;
        if (settings.watchedToTheReward && rewarded)
            rewarded();
        if (closed)
            closed();
    }
    if (!loading)
        return;
    if (!loadStartedAt)
        loadStartedAt = now;
    if (settings.fill == Fill::NEVER) {
        loading = false;
        if (onFailedToLoad)
            onFailedToLoad("No fill");
    } else if (settings.fill == Fill::ALWAYS || now - *loadStartedAt >= settings.fillAfterSeconds) {
        loading = false;
        loaded = true;
        if (onLoaded)
            onLoaded();
    }
}

}  // namespace korv::services
