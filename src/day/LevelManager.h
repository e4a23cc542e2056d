#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Game.h"
#include "day/SceneNames.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"

namespace korv::day {

/// Changes scenes and watches the back key for the whole run. Kept across scene loads; a second
/// copy brought by a later scene destroys itself.
class LevelManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "LevelManager";
    static constexpr const char* QUIT_CANVAS_NAME = "QuitGameWindowCanvas";
    static constexpr const char* CLOSABLE_TAG = "Closable";
    static constexpr const char* CLOSE_BY_BACK_BUTTON = "CloseByBackButton";
    /// How long the fade covers the screen before the load when no fading panel is in place.
    static constexpr float FADE_SECONDS = 0.5f;
    static void Describe(engine::TypeBuilder& type);

    static LevelManager* Instance();

    /// Tells the music player, then loads at once or behind the fader. A request while a fade
    /// runs is ignored, so a double press never starts two loads.
    void LoadAfterPanelFade(SceneNames name, bool fade);
    /// Loads the scene of the last faded request; the fader calls it once the screen is covered.
    void LoadWhileFading();
    /// At once, without fade and without telling the music player.
    void BasicLoadScene(SceneNames name);
    /// Makes the game the current one and opens the main game behind the fade; without one logs
    /// "No loaded game!" and changes nothing.
    void LoadGame(std::optional<data::Game> game);
    void QuitRequest();

    void LoadLevel(SceneNames name) { LoadAfterPanelFade(name, true); }
    void StartGame() { LoadAfterPanelFade(SceneNames::BA_CharacterCustomization, true); }
    void LoadMainMenu(bool fade) { LoadAfterPanelFade(SceneNames::AA_MainMenu, fade); }
    void LoadMainGame(bool fade) { LoadAfterPanelFade(SceneNames::CB_MainGame, fade); }
    void LoadEndGameWin() { LoadAfterPanelFade(SceneNames::DA_EndGameWin, true); }
    void LoadEndGameLose() { LoadAfterPanelFade(SceneNames::DB_EndGameLose, true); }
    void LoadGameCredits() { LoadAfterPanelFade(SceneNames::EA_Credits, true); }
    void LoadChooseLanguage() { LoadAfterPanelFade(SceneNames::AB_Localization, false); }

    bool Fading() const { return fading; }
    static const std::string& SceneToLoadName() { return sceneToLoadName; }

    void SetFaderPrefab(std::string v) { faderPrefab = std::move(v); }
    void SetQuitPopupPrefab(std::string v) { quitPopupPrefab = std::move(v); }

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadLevelByName(std::string name);
    void LoadMainMenuFaded() { LoadMainMenu(true); }
    engine::Routine BackKeyWatcher();
    engine::Routine FadeThenLoad();
    void OnBackKey(bool escape);

    /// The fading panel's template; empty, or a template the library lacks, fades by waiting.
    std::string faderPrefab;
    /// The quit window's template.
    std::string quitPopupPrefab;
    static inline std::string sceneToLoadName;
    bool fading = false;
};

}  // namespace korv::day
