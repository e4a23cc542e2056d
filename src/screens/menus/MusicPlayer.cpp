/*
 * Drives the engine's music channel from two sides. SetCurrentScene reacts at once to a scene
 * change, while the Watch routine polls the channel every few seconds and picks the next clip when
 * one has ended. The channel's loop flag divides the work: while it is set, Watch leaves the
 * channel alone, and once the shop scene clears it, Watch alternates the clips. Both sides start
 * clips through SetPlayingMusicWithDelay, which also applies the stored volume. Awake must run
 * before Start, because only the instance that claimed the single place starts music and the
 * routine.
 */
#include "screens/menus/MusicPlayer.h"

#include <sstream>

#include "data/Log.h"
#include "engine/Engine.h"
#include "engine/SingleInstance.h"
#include "rules/GameManager.h"
#include "storage/OptionsService.h"

namespace korv::screens::menus {

using day::SceneNames;

// Binds each clip field to a property string of the same name; renaming a string here changes the
// key under which the clip is supplied.
void MusicPlayer::Describe(engine::TypeBuilder& type) {
    type.Property("mainThemeClip", &MusicPlayer::mainThemeClip)
        .Property("suburbsClip", &MusicPlayer::suburbsClip)
        .Property("commercialClip", &MusicPlayer::commercialClip)
        .Property("downtownClip", &MusicPlayer::downtownClip)
        .Property("mainStreetClip", &MusicPlayer::mainStreetClip)
        .Property("loseGameClip", &MusicPlayer::loseGameClip)
        .Property("winGameClip", &MusicPlayer::winGameClip)
        .Property("creditsClip", &MusicPlayer::creditsClip);
}

MusicPlayer* MusicPlayer::Instance() {
    return engine::SingleInstance<MusicPlayer>::Instance();
}

// The channel belongs to the engine's audio, not to this component, so clip, loop flag and volume
// are read back from it and not stored here.
engine::SoundChannel& MusicPlayer::Music() const {
    return GetEngine().Audio().Music();
}

// Records whether this instance won the claim. An instance that did not stays passive: Start
// returns early and OnDestroy logs nothing.
void MusicPlayer::Awake() {
    claimed = engine::SingleInstance<MusicPlayer>::Claim(*this, true);
}

void MusicPlayer::Start() {
    if (!claimed)
        return;
    // The theme is started first, with looping on, so the first pass of Watch finds the loop flag
    // set and simply waits.
    SetPlayingMusic(mainThemeClip.clip, true);
    StartRoutine(Watch());
}

void MusicPlayer::OnDestroy() {
    if (claimed)
        data::Log::Info("MusicPlayer Coroutines stopped");
}

// Stores the scene before choosing music, because Watch reads currentScene to decide whether a
// channel without a loop is expected. A main theme that is already the current clip only has its
// loop flag changed, so moving between the menus and the shop does not restart it.
void MusicPlayer::SetCurrentScene(SceneNames sceneName) {
    currentScene = sceneName;
    switch (sceneName) {
        // These scenes keep whatever the channel is doing, though currentScene has already
        // changed.
        case SceneNames::A0_PreliminaryScene:
        case SceneNames::ZZ_TestChamber:
            return;
        case SceneNames::CB_MainGame:
            // The running main theme plays to its end; the district's tune follows it.
            if (IsCurrentClip(mainThemeClip.clip))
                Music().SetLoop(false);
            else
                SetPlayingMusicWithDelay(mainThemeClip.clip, MUSIC_DELAY, false);
            return;
        case SceneNames::DA_EndGameWin:
            return SetPlayingMusicWithDelay(winGameClip.clip, MUSIC_DELAY, true);
        case SceneNames::DB_EndGameLose:
            return SetPlayingMusicWithDelay(loseGameClip.clip, MUSIC_DELAY, true);
        case SceneNames::EA_Credits:
            return SetPlayingMusicWithDelay(creditsClip.clip, MUSIC_DELAY, true);
        case SceneNames::AA_MainMenu:
        case SceneNames::AB_Localization:
        case SceneNames::BA_CharacterCustomization:
            if (IsCurrentClip(mainThemeClip.clip))
                Music().SetLoop(true);
            else
                SetPlayingMusicWithDelay(mainThemeClip.clip, MUSIC_DELAY, true);
            return;
    }
}

// Replaces whatever the channel holds. The volume is read from the options on each start, so a
// level set through ChangeVolume lasts only until the next clip. A delay of zero or less plays at
// once, and a null clip is logged as "(none)".
void MusicPlayer::SetPlayingMusicWithDelay(const engine::AudioClipPtr& audioClip, float delay, bool loop) {
    engine::SoundChannel& music = Music();
    music.Stop();
    music.SetClip(audioClip);
    music.SetVolume(storage::OptionsService::MusicVolume());
    music.SetLoop(loop);
    if (delay > 0)
        music.PlayDelayed(delay);
    else
        music.Play();
    std::ostringstream line;
    line << "Setting music " << (audioClip ? audioClip->name : std::string("(none)")) << " and delay "
         << delay;
    data::Log::Info(line.str());
}

void MusicPlayer::SetPlayingMusic(const engine::AudioClipPtr& audioClip, bool loop) {
    SetPlayingMusicWithDelay(audioClip, 0, loop);
}

// Applies the stored volume to the running clip, so a new setting has to be saved before this is
// called.
void MusicPlayer::UpdateMusicVolume() {
    Music().SetVolume(storage::OptionsService::MusicVolume());
}

// Sets the channel only and leaves the stored option untouched.
void MusicPlayer::ChangeVolume(float volume) {
    Music().SetVolume(volume);
}

bool MusicPlayer::MusicIsPlaying() const {
    return Music().IsPlaying();
}

bool MusicPlayer::MusicHasLoop() const {
    return Music().Loop();
}

// Compares clip pointers, not names.
bool MusicPlayer::IsCurrentClip(const engine::AudioClipPtr& audioClip) const {
    return Music().Clip() == audioClip;
}

// Static and given all its clips, so the choice depends on the arguments alone and needs no player
// instance.
engine::AudioClipPtr MusicPlayer::DistrictClip(std::optional<data::Position> position,
                                               const engine::AudioClipPtr& suburbs,
                                               const engine::AudioClipPtr& commercial,
                                               const engine::AudioClipPtr& downtown,
                                               const engine::AudioClipPtr& mainStreet,
                                               const engine::AudioClipPtr& mainTheme) {
    if (!position)
        return mainTheme;
    switch (*position) {
        case data::Position::SUBURB:
            return suburbs;
        case data::Position::COMMERCIAL_DISTRICT:
            return commercial;
        case data::Position::DOWNTOWN:
            return downtown;
        case data::Position::MAIN_STREET:
            return mainStreet;
    }
    return mainTheme;
}

// The position stays empty when there is no game manager, no game or no base shop, and
// DistrictClip then answers with the main theme.
engine::AudioClipPtr MusicPlayer::GetShopMusicToBePlayed() const {
    std::optional<data::Position> position;
    if (auto* games = rules::GameManager::Instance(); games && games->HasGame())
        if (const auto& shop = games->Game().Shop().BaseShop())
            position = shop->Position();
    return DistrictClip(position, suburbsClip.clip, commercialClip.clip, downtownClip.clip,
                        mainStreetClip.clip, mainThemeClip.clip);
}

// Runs without end, and each path waits before the next pass. In the shop, a main theme that has
// ended is followed by the district's tune, and that one by the main theme again.
engine::Routine MusicPlayer::Watch() {
    for (;;) {
        engine::SoundChannel& music = Music();
        if (music.Loop()) {
            co_await engine::WaitForSeconds{5};
            continue;
        }
        if (currentScene != SceneNames::CB_MainGame) {
            data::Log::Error("no loop set outside main menu in current scene " +
                             std::string(data::EnumName(currentScene)));
            co_await engine::WaitForSeconds{5};
            continue;
        }
        // Asked anew on each pass, so a change of shop district is noticed while the old tune
        // still plays; that tune is then cut and the new one starts after MUSIC_DELAY.
        engine::AudioClipPtr district = GetShopMusicToBePlayed();
        if (music.IsPlaying()) {
            if (IsCurrentClip(mainThemeClip.clip) || IsCurrentClip(district)) {
                co_await engine::WaitForSeconds{2};
                continue;
            }
            SetPlayingMusicWithDelay(district, MUSIC_DELAY, false);
        } else if (IsCurrentClip(mainThemeClip.clip)) {
            SetPlayingMusic(district, false);
        } else {
            SetPlayingMusic(mainThemeClip.clip, false);
        }
        co_await engine::WaitForSeconds{5};
    }
}

}  // namespace korv::screens::menus
