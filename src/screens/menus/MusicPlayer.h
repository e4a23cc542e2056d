#pragma once

#include <optional>

#include "data/Position.h"
#include "day/SceneNames.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"
#include "engine/SoundChannel.h"

namespace korv::screens::menus {

/// The one music player of the run: the main theme in the menus, a theme for the win, the loss
/// and the credits, and in the shop the main theme and the district's tune by turns.
class MusicPlayer : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "MusicPlayer";
    static constexpr float MUSIC_DELAY = 1.0f;
    static void Describe(engine::TypeBuilder& type);

    static MusicPlayer* Instance();

    void SetCurrentScene(day::SceneNames sceneName);
    void SetPlayingMusicWithDelay(const engine::AudioClipPtr& audioClip, float delay, bool loop);
    void SetPlayingMusic(const engine::AudioClipPtr& audioClip, bool loop);
    void UpdateMusicVolume();
    void ChangeVolume(float volume);
    bool MusicIsPlaying() const;
    bool MusicHasLoop() const;
    bool IsCurrentClip(const engine::AudioClipPtr& audioClip) const;
    /// The tune of the current shop's district; the main theme without a game or a district.
    engine::AudioClipPtr GetShopMusicToBePlayed() const;
    static engine::AudioClipPtr DistrictClip(std::optional<data::Position> position,
                                             const engine::AudioClipPtr& suburbs,
                                             const engine::AudioClipPtr& commercial,
                                             const engine::AudioClipPtr& downtown,
                                             const engine::AudioClipPtr& mainStreet,
                                             const engine::AudioClipPtr& mainTheme);

    day::SceneNames CurrentScene() const { return currentScene; }
    const engine::AudioClipPtr& MainThemeClip() const { return mainThemeClip.clip; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Watch();
    engine::SoundChannel& Music() const;

    engine::ClipRef mainThemeClip, suburbsClip, commercialClip, downtownClip, mainStreetClip, loseGameClip,
        winGameClip, creditsClip;
    day::SceneNames currentScene = day::SceneNames::AA_MainMenu;
    bool claimed = false;
};

}  // namespace korv::screens::menus
