#pragma once

#include "day/DayHooks.h"
#include "engine/Engine.h"

namespace korv::screens {

/// What the screens give the day: the generic windows, the tips and the music player.
class ScreenHooks final : public day::MessageWindows, public day::SceneMusic {
public:
    explicit ScreenHooks(engine::Engine& engine) : engine_(engine) {}

    /// The day's hooks with these in place.
    day::DayHooks Hooks();

    engine::Handle<engine::GameObject> OpenMessage(const std::string& title, const std::string& text,
                                                   std::optional<data::WindowAudioType> sound) override;
    engine::Handle<engine::GameObject> OpenProcessing(const std::string& title,
                                                      const std::string& text) override;
    void ShowTutorialTip(data::TutorialTip tip) override;
    void ShowRateUs() override;
    void SetCurrentScene(day::SceneNames scene) override;

private:
    engine::Engine& engine_;
};

}  // namespace korv::screens
