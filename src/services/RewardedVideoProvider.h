#pragma once

#include <functional>
#include <string>

namespace korv::engine {
class Engine;
}

namespace korv::services {

/// The advertising service's single rewarded video, as the ads manager uses it. Events come on
/// the main thread, from Poll or from the video's own screen.
class RewardedVideoProvider {
public:
    virtual ~RewardedVideoProvider() = default;
    /// The service takes over this engine's screen while a video plays.
    virtual void Initialize(engine::Engine& screen) = 0;
    virtual void SubscribeLoadEvents(std::function<void()> loaded,
                                     std::function<void(std::string)> failedToLoad) = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void SubscribeShowEvents(std::function<void()> rewarded, std::function<void()> closed) = 0;
    virtual void UnsubscribeShowEvents() = 0;
    virtual void Show() = 0;
    /// Moves the service's own clock; game seconds since the start of the run.
    virtual void Poll(double now) = 0;
};

}  // namespace korv::services
