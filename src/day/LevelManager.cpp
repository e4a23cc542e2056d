/*
 * Funnels scene changes through LoadAfterPanelFade, which loads at once or remembers the scene's
 * name and fades first. Three ways to fade are tried in turn: the hooked fader, a panel made from
 * the template, and a plain wait; the load itself then happens in LoadWhileFading. The fading flag
 * spans that gap and turns further requests away. Beside this, a routine watches the back key and
 * closes or opens windows.
 */
#include "day/LevelManager.h"

#include "data/Log.h"
#include "day/DayHooks.h"
#include "engine/Engine.h"
#include "engine/SingleInstance.h"
#include "rules/GameManager.h"
#include "storage/AssetBundleManager.h"

namespace korv::day {

// LoadLevel and LoadMainMenu are bound to private wrappers, one turning text into a scene name and
// the other fixing the fade argument.
void LevelManager::Describe(engine::TypeBuilder& type) {
    type.Property("faderPrefab", &LevelManager::SetFaderPrefab)
        .Property("quitPopupPrefab", &LevelManager::SetQuitPopupPrefab)
        .Handler("LoadLevel", &LevelManager::LoadLevelByName)
        .Handler("StartGame", &LevelManager::StartGame)
        .Handler("LoadMainMenu", &LevelManager::LoadMainMenuFaded)
        .Handler("LoadEndGameWin", &LevelManager::LoadEndGameWin)
        .Handler("LoadEndGameLose", &LevelManager::LoadEndGameLose)
        .Handler("LoadGameCredits", &LevelManager::LoadGameCredits)
        .Handler("LoadChooseLanguage", &LevelManager::LoadChooseLanguage)
        .Handler("LoadWhileFading", &LevelManager::LoadWhileFading)
        .Handler("QuitRequest", &LevelManager::QuitRequest);
}

LevelManager* LevelManager::Instance() {
    return engine::SingleInstance<LevelManager>::Instance();
}

void LevelManager::Awake() {
    engine::SingleInstance<LevelManager>::Claim(*this, true);
}

void LevelManager::Start() {
    StartRoutine(BackKeyWatcher());
}

void LevelManager::LoadLevelByName(std::string name) {
    auto scene = data::EnumParse<SceneNames>(name);
    if (!scene)
        throw std::invalid_argument("Cannot parse " + name);
    LoadLevel(*scene);
}

void LevelManager::LoadAfterPanelFade(SceneNames name, bool fade) {
    if (fading) {
        data::Log::Info("Scene load ignored while a fade runs: " + std::string(data::EnumName(name)));
        return;
    }
    // Told before either path, so the music player knows the coming scene even while the old one
    // is still fading.
    if (auto* music = DayHooks::Current().music)
        music->SetCurrentScene(name);
    if (!fade) {
        GetEngine().LoadScene(data::EnumName(name));
        return;
    }
    // Name and flag are set before any fader starts, because LoadWhileFading reads the one and
    // clears the other.
    sceneToLoadName = std::string(data::EnumName(name));
    fading = true;
    if (auto* fader = DayHooks::Current().fader) {
        // The handle lets a callback that arrives after this object is gone do nothing.
        fader->Fade([self = engine::Handle<LevelManager>(this)] {
            if (self)
                self->LoadWhileFading();
        });
        return;
    }
    if (!faderPrefab.empty() && storage::AssetBundleManager::InstantiateWindow(GetEngine(), faderPrefab))
        return;
    StartRoutine(FadeThenLoad());
}

engine::Routine LevelManager::FadeThenLoad() {
    co_await engine::WaitForSecondsRealtime{FADE_SECONDS};
    LoadWhileFading();
}

void LevelManager::LoadWhileFading() {
    // Cleared before the load, so the next request is accepted again.
    fading = false;
    GetEngine().LoadScene(sceneToLoadName);
}

void LevelManager::BasicLoadScene(SceneNames name) {
    GetEngine().LoadScene(data::EnumName(name));
}

void LevelManager::LoadGame(std::optional<data::Game> game) {
    if (!game) {
        data::Log::Info("No loaded game!");
        return;
    }
    // The game has to be in place before the scene opens, since the scene's first state reads its
    // phase.
    rules::GameManager::Instance()->LoadGame(std::move(*game));
    LoadMainGame(true);
}

void LevelManager::QuitRequest() {
    if (auto& quit = DayHooks::Current().quitApplication)
        quit();
}

engine::Routine LevelManager::BackKeyWatcher() {
    for (;;) {
        engine::WaitUntil pressed{[this] { return Input().BackKeyDown(); }};
        co_await pressed;
        OnBackKey(Input().GetKeyDown(engine::Key::Escape));
        // Without this pause the same key press could satisfy the wait again within one frame.
        co_await engine::NextFrame{};
    }
}

void LevelManager::OnBackKey(bool escape) {
    auto closable = Scene().FindObjectsWithTag(CLOSABLE_TAG);
    if (!closable.empty()) {
        // One press reaches just one window, the last in the list, and goes no further.
        closable.back()->BroadcastMessage(CLOSE_BY_BACK_BUTTON);
        return;
    }
    if (!escape)
        return;
    // The quit window answers Escape itself: a second press closes it instead of stacking another.
    if (auto* open = Scene().Find(QUIT_CANVAS_NAME)) {
        Scene().Destroy(*open);
        return;
    }
    // The name is what the lookup above finds on the next press.
    if (auto* window = storage::AssetBundleManager::InstantiateWindow(GetEngine(), quitPopupPrefab))
        window->SetName(QUIT_CANVAS_NAME);
}

}  // namespace korv::day
