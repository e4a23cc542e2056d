#pragma once

#include <optional>
#include <string>

#include "data/Game.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace korv::screens::menus {

/// The main menu: reads the saved game (the backup when the save cannot be read), offers
/// continue and new game, and opens the language screen, the information window and the rest.
class MainMenuManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "MainMenuManager";
    static void Describe(engine::TypeBuilder& type);

    void ContinueGame(bool goAnyway);
    void StartGame(bool goAnyway);
    void ViewInfoButton();
    void GetTolmarButton();
    void ChangeLanguageButton();
    void GPGButton();
    void ShareButton();
    /// Takes a game from the cloud: validated, written over the save, offered to continue. False
    /// when the data makes no game ("LOAD_C") or the save still holds something else ("LOAD_C_S"):
    /// the menu and its game then stay as they were.
    bool LoadStringFromCloud(const std::string& cloudData);
    /// False (reported once as "LOAD_C") when the cloud gave no game; the menu then stays as it was.
    bool ProcessLoadedGameFromCloud();

    /// Clears the texts a save keeps from the language it was made in.
    static void ClearOtherLanguageTexts(data::Game& game);

    const std::optional<data::Game>& LoadedGame() const { return loadedGame; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadSavedGame();
    void SetContinueLabel();
    void SetContinueInteractable(bool interactable);
    void PlayClip(const engine::ClipRef& clip);
    void OpenDisclaimer();
    engine::Routine ShowNickname();

    std::string disclaimerWindowPrefab, infiniteModeWindowPrefab, GetTolmarWindowPrefab, gpgWindowPrefab,
        overrideGameWindow;
    engine::Handle<engine::GameObject> gpgButton, goTolmarButton, shareButton, continueButton, versionObject;
    engine::Handle<engine::AudioSource> sfx;
    engine::ClipRef buttonSound, warningSound, premiumSound;
    bool gpgLoggedIn = false;
    engine::Handle<engine::Text> gpgNicknameText;
    bool convertSavegame = false;
    std::optional<data::Game> loadedGame;
    bool buttonPressed = false;
};

}  // namespace korv::screens::menus
