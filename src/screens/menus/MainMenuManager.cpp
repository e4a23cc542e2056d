/*
 * Runs the main menu: sets up its buttons, loads the save that can be continued and opens the
 * menu's windows. Awake decides which service buttons show; Start fills loadedGame, labels
 * Continue by it and registers the receiver through which a cloud game can replace it later.
 * ContinueGame hands loadedGame to the level manager, while StartGame begins anew without it.
 * These two share buttonPressed, so once either leaves the menu neither acts again, while a path
 * that only opens a window clears it.
 */
#include "screens/menus/MainMenuManager.h"

#include <exception>

#include "data/AnalyticsService.h"
#include "data/GlobalConstants.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "data/TutorialTip.h"
#include "day/LevelManager.h"
#include "engine/Button.h"
#include "rules/GameManager.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericOkCancelWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/GetTolmarWindowCanvas.h"
#include "services/GameServicesManager.h"
#include "services/RemoteConfigManager.h"
#include "storage/GameJson.h"
#include "storage/OptionsService.h"
#include "storage/SaveService.h"
#include "text/LocalizationService.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using text::WindowTexts;

void MainMenuManager::Describe(engine::TypeBuilder& type) {
    type.Property("disclaimerWindowPrefab", &MainMenuManager::disclaimerWindowPrefab)
        .Property("infiniteModeWindowPrefab", &MainMenuManager::infiniteModeWindowPrefab)
        .Property("GetTolmarWindowPrefab", &MainMenuManager::GetTolmarWindowPrefab)
        .Property("gpgWindowPrefab", &MainMenuManager::gpgWindowPrefab)
        .Property("overrideGameWindow", &MainMenuManager::overrideGameWindow)
        .Property("gpgButton", &MainMenuManager::gpgButton)
        .Property("goTolmarButton", &MainMenuManager::goTolmarButton)
        .Property("shareButton", &MainMenuManager::shareButton)
        .Property("continueButton", &MainMenuManager::continueButton)
        .Property("versionObject", &MainMenuManager::versionObject)
        .Property("buttonSound", &MainMenuManager::buttonSound)
        .Property("warningSound", &MainMenuManager::warningSound)
        .Property("premiumSound", &MainMenuManager::premiumSound)
        .Property("convertSavegame", &MainMenuManager::convertSavegame)
        .Handler("ContinueGame", &MainMenuManager::ContinueGame)
        .Handler("StartGame", &MainMenuManager::StartGame)
        .Handler("ViewInfoButton", &MainMenuManager::ViewInfoButton)
        .Handler("GetTolmarButton", &MainMenuManager::GetTolmarButton)
        .Handler("ChangeLanguageButton", &MainMenuManager::ChangeLanguageButton)
        .Handler("GPGButton", &MainMenuManager::GPGButton)
        .Handler("ShareButton", &MainMenuManager::ShareButton);
}

void MainMenuManager::Awake() {
    if (auto* button = gpgButton.Get())
        gpgNicknameText = button->GetComponentInChildren<engine::Text>(true);
    // Sharing and the sequel notice come with the platform services; until they report
    // themselves available their buttons stay hidden. The games service is there when its
    // manager is.
    for (auto* hidden : {shareButton.Get(), goTolmarButton.Get()})
        if (hidden)
            hidden->SetActive(false);
    if (auto* button = gpgButton.Get())
        button->SetActive(services::GameServicesManager::Instance() != nullptr);
    // The sequel button comes with the remote configuration's news of the sequel, labelled by it.
    auto* remote = services::RemoteConfigManager::Instance();
    if (auto* sequel = goTolmarButton.Get(); sequel && remote) {
        std::string status = remote->GetTolmarReleaseStatus();
        // RELEASED counts as announced too, since only NOT_ANNOUNCED gives false. The label is
        // skipped in that case because ButtonLabel would log an error for it.
        bool announced = status != data::EnumName(services::TolmarReleaseStatus::NOT_ANNOUNCED);
        sequel->SetActive(announced);
        if (auto* label = sequel->GetComponentInChildren<engine::Text>(true); label && announced)
            label->SetText(GetTolmarWindowCanvas::ButtonLabel(status));
    }
}

void MainMenuManager::Start() {
    sfx = GetComponent<engine::AudioSource>();
    if (auto* version = versionObject.Get())
        if (auto* text = version->GetComponent<engine::Text>())
            text->SetText(data::GlobalConstants::VERSION());
    // Needed before the load: LoadSavedGame labels the button again, but it is not called without
    // a save and returns early when no game comes out.
    SetContinueLabel();
    if (storage::SaveService::SavegameExists())
        LoadSavedGame();
    else
        SetContinueInteractable(false);
    auto* games = rules::GameManager::Instance();
    // The flag is kept by the game manager, not by this menu, so a menu built anew does not open
    // the disclaimer again while that manager lives.
    if (games && !games->DisclaimerDisplayed()) {
        games->SetDisclaimerDisplayed(true);
        OpenDisclaimer();
    }
    if (auto* gameServices = services::GameServicesManager::Instance())
        gameServices->SetCloudGameReceiver(
            [this](const std::string& json) { return LoadStringFromCloud(json); });
    StartRoutine(ShowNickname());
}

void MainMenuManager::OnDestroy() {
    // The receiver registered in Start captured this; left in place, a later cloud game would call
    // into a destroyed menu.
    if (auto* gameServices = services::GameServicesManager::Instance())
        gameServices->SetCloudGameReceiver(nullptr);
}

void MainMenuManager::LoadSavedGame() {
    try {
        if (convertSavegame && data::PlatformProfile::IsDevelopment())
            storage::SaveService::ConvertSavegameInPlainText();
        loadedGame = storage::SaveService::LoadGame();
        // Set only when the main save gave no game and the backup did, so the player sees one
        // message at most: the backup notice or the failure.
        bool fromBackup = false;
        if (!loadedGame) {
            loadedGame = storage::SaveService::CopyBackupAndLoadGame();
            fromBackup = loadedGame.has_value();
        }
        if (!loadedGame) {
            rules::GameManager::PrintErrorWindow(WindowTexts::GetSavegameIssueDescription(),
                                                 "ALERT_MAINMENU_NO_LOAD");
            // Nothing to continue: a dead button would only log "No loaded game!".
            SetContinueInteractable(false);
            return;
        }
        if (fromBackup)
            rules::GameManager::PrintErrorWindow(WindowTexts::GetBackupLoadedDescription(),
                                                 "ALERT_MAINMENU_BACKUP");
        ClearOtherLanguageTexts(*loadedGame);
    } catch (const std::exception& e) {
        data::Log::Error(std::string("The saved game cannot be loaded: ") + e.what());
        data::AnalyticsService::ReportError("LOAD_M", e.what());
    }
    // Also reached after a caught exception; the label then follows whatever loadedGame holds.
    SetContinueLabel();
}

// A save can carry texts cached in the language it was played in. If that is not the current
// language, the cached starting speeches and item descriptions are reset, so the old language does
// not show up in the continued game; with equal languages nothing is touched.
void MainMenuManager::ClearOtherLanguageTexts(data::Game& game) {
    if (game.Language() == text::LocalizationService::Localization())
        return;
    for (auto& info : game.NpcAssetInfoList())
        if (info && !info->CachedNpcStartingSpeech().empty()) {
            // The item's description goes together with the speech, without a check of its own,
            // unlike the shop items below.
            info->ResetNpcStartingSpeech();
            info->Npc().Item().ResetDescription();
        }
    for (auto& item : game.Shop().InventoryList())
        if (!item.Item().CachedDescription().empty())
            item.Item().ResetDescription();
}

// Reads loadedGame, so it must be called again whenever that changes. Without a game the label is
// the plain Continue.
void MainMenuManager::SetContinueLabel() {
    auto* button = continueButton.Get();
    auto* label = button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (label)
        label->SetText(loadedGame && loadedGame->InfiniteMode() ? WindowTexts::JustOneMoreDay()
                                                                : WindowTexts::Continue());
}

void MainMenuManager::SetContinueInteractable(bool interactable) {
    if (auto* button = continueButton.Get())
        if (auto* control = button->GetComponent<engine::Button>())
            control->SetInteractable(interactable);
}

// The clips share one source, so each call replaces the clip set before. Without a source or a
// clip it stays silent and the caller goes on.
void MainMenuManager::PlayClip(const engine::ClipRef& clip) {
    if (auto* source = sfx.Get(); source && clip.clip) {
        source->SetClip(clip.clip);
        ScreenUtils::PlayEffectAudioSource(source);
    }
}

// The notice opens only for a loaded infinite-mode game, with goAnyway false and the tip not
// hidden. Every other case goes straight to the level manager. InfiniteModeWindowCanvas calls back
// with true, which skips the notice.
void MainMenuManager::ContinueGame(bool goAnyway) {
    if (buttonPressed)
        return;
    // Stays set on the loading path, so further presses of Continue or Start are ignored.
    buttonPressed = true;
    if (!loadedGame || !loadedGame->InfiniteMode() || goAnyway ||
        storage::OptionsService::IsTutorialTipHidden(data::TutorialTip::INFINITE_MODE)) {
        PlayClip(buttonSound);
        if (auto* levels = day::LevelManager::Instance())
            levels->LoadGame(loadedGame);
        return;
    }
    if (auto* window = ScreenUtils::OpenWindowWith<GenericWindow>(GetEngine(), infiniteModeWindowPrefab))
        window->PrintOnWindow(WindowTexts::InfiniteModeTitle(), WindowTexts::InfiniteModeDescription(), false,
                              false);
    // The notice's OK calls ContinueGame on this same menu, and with the flag still set that call
    // would return at once.
    buttonPressed = false;
}

// With a save present and goAnyway false, only the question is opened and no new game begins.
// Passing true skips the question, and without a save none is asked.
void MainMenuManager::StartGame(bool goAnyway) {
    if (buttonPressed)
        return;
    buttonPressed = true;
    if (!storage::SaveService::SavegameExists() || goAnyway) {
        data::AnalyticsService::StartNewGame();
        PlayClip(buttonSound);
        if (auto* games = rules::GameManager::Instance())
            games->StartNewGame();
        if (auto* levels = day::LevelManager::Instance())
            levels->LoadAfterPanelFade(day::SceneNames::BA_CharacterCustomization, true);
        return;
    }
    PlayClip(warningSound);
    // The window must be initialized right after it opens, because that tells it which question it
    // asks and its OK raises without one.
    if (auto* window =
            ScreenUtils::OpenWindowWith<GenericOkCancelWindowCanvas>(GetEngine(), overrideGameWindow))
        window->InitializeForMainMenuOverrideSave();
    // The menu stays open behind the question, so both buttons have to work again after a Cancel.
    buttonPressed = false;
}

// Kept apart from ViewInfoButton so that Start can open the same window without the button sound.
void MainMenuManager::OpenDisclaimer() {
    ScreenUtils::OpenWindow(GetEngine(), disclaimerWindowPrefab);
}

void MainMenuManager::ViewInfoButton() {
    PlayClip(buttonSound);
    OpenDisclaimer();
}

void MainMenuManager::GetTolmarButton() {
    PlayClip(premiumSound);
    ScreenUtils::OpenWindow(GetEngine(), GetTolmarWindowPrefab);
}

void MainMenuManager::ChangeLanguageButton() {
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadAfterPanelFade(day::SceneNames::AB_Localization, false);
}

void MainMenuManager::GPGButton() {
    PlayClip(buttonSound);
    ScreenUtils::OpenWindow(GetEngine(), gpgWindowPrefab);
}

void MainMenuManager::ShareButton() {
    data::Log::Info("Sharing is not available in this build");
}

// Receives a cloud record and returns whether its game is now the one on offer. The record goes
// through SaveService first, then the save is read back and must equal the game's JSON as exact
// text. Only then does loadedGame change, so each failure before that leaves the earlier game in
// place.
bool MainMenuManager::LoadStringFromCloud(const std::string& cloudData) {
    std::optional<data::Game> fromCloud;
    try {
        fromCloud = storage::SaveService::SaveFromCloud(cloudData);
    } catch (const std::exception& e) {
        data::Log::Error(std::string("The cloud record cannot be read: ") + e.what());
    }
    // A record that makes no game leaves the menu, and the game it offers, as they were.
    if (!fromCloud) {
        data::Log::Error("LOAD_C is null");
        data::AnalyticsService::ReportError("LOAD_C", "LOAD_C is null");
        return false;
    }
    // Offered only once it is the save: continuing a game that the save does not hold would lose
    // it at the next save point, or mix it with the old one.
    if (!storage::SaveService::SavegameExists() ||
        storage::SaveService::ReadSaveGame() != storage::GameJson::ToJson(*fromCloud)) {
        data::Log::Error("The cloud game is not the local save: the download failed");
        return false;
    }
    // From here on the game is reached through loadedGame, since fromCloud has been moved from.
    // The texts are reset only after the comparison, because doing it earlier could make the game
    // differ from the save.
    loadedGame = std::move(fromCloud);
    ClearOtherLanguageTexts(*loadedGame);
    return ProcessLoadedGameFromCloud();
}

bool MainMenuManager::ProcessLoadedGameFromCloud() {
    if (!loadedGame) {
        data::Log::Error("LOAD_C is null");
        data::AnalyticsService::ReportError("LOAD_C", "LOAD_C is null");
        return false;
    }
    SetContinueLabel();
    // Start disables Continue when there is no save or none can be loaded, so a cloud game has to
    // enable it again.
    SetContinueInteractable(true);
    return true;
}

// Loops for as long as the routine runs: it writes the label, then waits until the login state
// differs from the one in gpgLoggedIn. If false is recorded, a login ends the wait and the next
// round writes the user name. A name that changes while the player stays logged in does not end
// the wait.
engine::Routine MainMenuManager::ShowNickname() {
    for (;;) {
        auto* gameServices = services::GameServicesManager::Instance();
        gpgLoggedIn = gameServices && gameServices->Authenticated();
        // UserName is reached only when gpgLoggedIn is true, which requires a non-null
        // gameServices.
        if (auto* text = gpgNicknameText.Get())
            text->SetText(gpgLoggedIn ? gameServices->UserName() : WindowTexts::GPGWindowNotLoggedIn());
        co_await engine::WaitUntil{[this] {
            // Fetched anew at each check, since the manager may have come or gone since the wait
            // began.
            auto* current = services::GameServicesManager::Instance();
            return (current && current->Authenticated()) != gpgLoggedIn;
        }};
    }
}

}  // namespace korv::screens::menus
