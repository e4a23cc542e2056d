/*
 * Plays a pretend rewarded video driven by Poll, whose clock times both the load and the playback.
 * Load marks a request, Poll answers it by the fill setting, Show uses up the loaded video and
 * opens the screen, and Play decides the reward and any early end. The ways a video can end, by
 * the player, the timer or a lost screen, meet in Close, which tells the handlers.
 */
#include "services/LocalRewardedVideoProvider.h"

#include <algorithm>
#include <charconv>

#include "data/Log.h"
#include "engine/Engine.h"
#include "services/RewardedVideoPlaceholder.h"
#include "storage/AssetBundleManager.h"

namespace korv::services {

std::optional<LocalRewardedVideoProvider::Settings> LocalRewardedVideoProvider::ParseFill(
    std::string_view text) {
    Settings settings;
    if (text == "always")
        return settings;
    settings.fill = Fill::NEVER;
    if (text == "never")
        return settings;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be the number, so "2.5" passes and "2.5s" does not. The negated
    // comparison also refuses NaN, which from_chars accepts.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(seconds >= 0) ||
        seconds > MAXIMUM_FILL_SECONDS)
        return std::nullopt;
    settings.fill = Fill::AFTER_SECONDS;
    settings.fillAfterSeconds = seconds;
    return settings;
}

// The callback attached to the screen captures this provider, so it is detached before the
// provider goes.
LocalRewardedVideoProvider::~LocalRewardedVideoProvider() {
    if (RewardedVideoPlaceholder* placeholder = Placeholder())
        placeholder->Detach();
}

void LocalRewardedVideoProvider::SubscribeLoadEvents(std::function<void()> loaded,
                                                     std::function<void(std::string)> failedToLoad) {
    onLoaded = std::move(loaded);
    onFailedToLoad = std::move(failedToLoad);
}

void LocalRewardedVideoProvider::Load(const std::string&) {
    loading = true;
    // The wait is timed from the next Poll, as no clock is at hand here.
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
    if (!loaded || playing)
        return;
    loaded = false;
    playing = true;
    playStartedAt.reset();
    rewardEarned = false;
    OpenScreen();
}

void LocalRewardedVideoProvider::OpenScreen() {
    hasScreen = false;
    if (!engine)
        return;
    engine::GameObject* opened = storage::AssetBundleManager::InstantiateWindow(*engine, SCREEN_TEMPLATE);
    screen = opened;
    auto* placeholder = Placeholder();
    if (!placeholder) {
        data::Log::Warning("The rewarded video has no screen: it plays unseen");
        return;
    }
    hasScreen = true;
    placeholder->Attach([this] { Close(); });
    placeholder->ShowProgress(VIDEO_SECONDS, VIDEO_SECONDS, false);
}

// Looked up anew for each use, since the scene may destroy the screen between polls.
RewardedVideoPlaceholder* LocalRewardedVideoProvider::Placeholder() const {
    engine::GameObject* object = screen.Get();
    return object && !object->PendingDestroy() ? object->GetComponent<RewardedVideoPlaceholder>() : nullptr;
}

void LocalRewardedVideoProvider::Poll(double now) {
    if (playing)
        Play(now);
    if (!loading)
        return;
    // With a wait of 3 seconds, a first Poll at 10 means a fill at the first Poll from 13 on.
    if (!loadStartedAt)
        loadStartedAt = now;
    if (settings.fill == Fill::NEVER) {
        // Cleared before the callback, which may call Load again.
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

// For a 5-second video begun at 20, the reward is earned at 25, or an early close comes at 22.5.
// After the reward, a video with a screen waits for the player, while an unseen one closes itself,
// as nobody could press its button.
void LocalRewardedVideoProvider::Play(double now) {
    if (!playStartedAt)
        playStartedAt = now;
    const double elapsed = now - *playStartedAt;
    if (settings.watchedToTheReward && elapsed >= VIDEO_SECONDS)
        rewardEarned = true;
    RewardedVideoPlaceholder* placeholder = Placeholder();
    // A screen that went away (a change of scene) ends its video as a close would.
    const bool closedEarly = !settings.watchedToTheReward && elapsed >= VIDEO_SECONDS / 2;
    if ((hasScreen && !placeholder) || closedEarly || (!hasScreen && rewardEarned)) {
        Close();
        return;
    }
    if (placeholder)
        placeholder->ShowProgress(std::max(0.0, VIDEO_SECONDS - elapsed), VIDEO_SECONDS, rewardEarned);
}

void LocalRewardedVideoProvider::Close() {
    if (!playing)
        return;
    // Cleared before the handlers run, so one of them may show another video and a repeated Close
    // does nothing.
    playing = false;
    if (RewardedVideoPlaceholder* placeholder = Placeholder()) {
        placeholder->Detach();
        engine->Scene().Destroy(placeholder->Owner());
    }
    screen = nullptr;
    // Copies: a handler may request the next video, or a new show may replace the subscriptions.
    auto rewarded = onRewarded;
    auto closed = onClosed;
    if (rewardEarned && rewarded)
        rewarded();
    if (closed)
        closed();
}

}  // namespace korv::services
