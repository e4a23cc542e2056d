#pragma once

#include <optional>

#include "services/RewardedVideoProvider.h"

namespace korv::services {

/// A rewarded video served from here, with no network: its settings say when a video is filled
/// and whether the player watches it to the reward.
class LocalRewardedVideoProvider : public RewardedVideoProvider {
public:
    enum class Fill { ALWAYS, NEVER, AFTER_SECONDS };
    struct Settings {
        Fill fill = Fill::ALWAYS;
        double fillAfterSeconds = 0;
        bool watchedToTheReward = true;
    };

    explicit LocalRewardedVideoProvider(Settings settings) : settings(settings) {}

    void Initialize() override {}
    void SubscribeLoadEvents(std::function<void()> loaded,
                             std::function<void(std::string)> failedToLoad) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded; }
    void SubscribeShowEvents(std::function<void()> rewarded, std::function<void()> closed) override;
    void UnsubscribeShowEvents() override;
    void Show() override;
    void Poll(double now) override;

private:
    Settings settings;
    std::function<void()> onLoaded;
    std::function<void(std::string)> onFailedToLoad;
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
    bool loading = false;
    std::optional<double> loadStartedAt;
    bool loaded = false;
    bool playing = false;
};

}  // namespace korv::services
