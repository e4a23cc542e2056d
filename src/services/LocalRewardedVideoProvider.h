#pragma once

#include <optional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "services/RewardedVideoProvider.h"

namespace korv::services {

class RewardedVideoPlaceholder;

/// A rewarded video served from here, with no network: its settings say when a video is filled
/// and whether the player watches it to the reward. The video is a placeholder screen over the
/// game with a countdown and a close button; the reward and the close are told when the player
/// closes it.
class LocalRewardedVideoProvider : public RewardedVideoProvider {
public:
    enum class Fill { ALWAYS, NEVER, AFTER_SECONDS };
    struct Settings {
        Fill fill = Fill::ALWAYS;
        double fillAfterSeconds = 0;
        /// False: the player closes every video halfway through, before its reward.
        bool watchedToTheReward = true;
    };
    /// Seconds a video plays before it rewards.
    static constexpr double VIDEO_SECONDS = 5;
    static constexpr std::string_view SCREEN_TEMPLATE = "RewardedVideoCanvas";
    static constexpr double MAXIMUM_FILL_SECONDS = 86400;

    /// The fill that "always", "never" or a number of seconds names; none for anything else.
    static std::optional<Settings> ParseFill(std::string_view text);

    explicit LocalRewardedVideoProvider(Settings settings) : settings(settings) {}
    ~LocalRewardedVideoProvider() override;
    LocalRewardedVideoProvider(const LocalRewardedVideoProvider&) = delete;
    LocalRewardedVideoProvider& operator=(const LocalRewardedVideoProvider&) = delete;

    void Initialize(engine::Engine& screen) override { engine = &screen; }
    void SubscribeLoadEvents(std::function<void()> loaded,
                             std::function<void(std::string)> failedToLoad) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded; }
    void SubscribeShowEvents(std::function<void()> rewarded, std::function<void()> closed) override;
    void UnsubscribeShowEvents() override;
    void Show() override;
    void Poll(double now) override;

    bool IsPlaying() const { return playing; }
    /// The player closes the video: rewarded first when it played to its end, then closed.
    void Close();

private:
    void OpenScreen();
    void Play(double now);
    RewardedVideoPlaceholder* Placeholder() const;

    Settings settings;
    engine::Engine* engine = nullptr;
    std::function<void()> onLoaded;
    std::function<void(std::string)> onFailedToLoad;
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
    bool loading = false;
    std::optional<double> loadStartedAt;
    bool loaded = false;
    bool playing = false;
    std::optional<double> playStartedAt;
    bool rewardEarned = false;
    bool hasScreen = false;
    engine::Handle<engine::GameObject> screen;
};

}  // namespace korv::services
