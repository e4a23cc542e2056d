#pragma once

// A headless game played through the real scenes and managers by a scripted player at the real
// customer queue. The parts of the day that the screens and the platform serve (the windows, the
// platform services, the music) are small stand-ins here; each keeps to the interface the day calls.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedTrader.h"
#include "data/AnalyticsService.h"
#include "data/Guid.h"
#include "data/RandomStream.h"
#include "day/DayHooks.h"
#include "day/DayRegistry.h"
#include "day/EndDayManager.h"
#include "day/LevelManager.h"
#include "day/MainGameDirector.h"
#include "day/NPCQueue.h"
#include "day/StartDayManager.h"
#include "day/TradeManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/ShopManager.h"
#include "screens/ScreensRegistry.h"
#include "services/GamesService.h"
#include "services/LocalGamesService.h"
#include "sim/SimRegistry.h"
#include "storage/DataFolders.h"
#include "storage/DatabaseManager.h"
#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"
#include "storage/SaveService.h"

namespace korv::day::test {

/// A window that the back key closes, as the generic windows do.
struct StandInWindow : engine::Component {
    static constexpr std::string_view TYPE_NAME = "StandInWindow";
    static void Describe(engine::TypeBuilder& type) {
        type.Handler("CloseByBackButton", &StandInWindow::CloseByBackButton);
    }
    void CloseByBackButton() { Destroy(Owner()); }
};

struct StandInWindows final : MessageWindows {
    engine::Engine* engine = nullptr;
    std::vector<std::string> titles;
    std::vector<std::string> texts;
    int processing = 0;

    engine::Handle<engine::GameObject> OpenMessage(const std::string& title, const std::string& text,
                                                   std::optional<data::WindowAudioType>) override {
        titles.push_back(title);
        texts.push_back(text);
        auto& window = engine->Scene().CreateObject("GenericWindow");
        window.SetTag(LevelManager::CLOSABLE_TAG);
        window.AddComponent<StandInWindow>();
        return &window;
    }
    engine::Handle<engine::GameObject> OpenProcessing(const std::string&, const std::string&) override {
        ++processing;
        return &engine->Scene().CreateObject("ProcessingWindow");
    }
    void ShowTutorialTip(data::TutorialTip) override {}
    void ShowRateUs() override {}
};

/// Every analytics event's name, for as long as the game runs.
struct EventNames final : data::AnalyticsSink {
    std::vector<std::string> names;
    void Record(const data::AnalyticsEvent& event) override { names.push_back(event.name); }
};

struct StandInServices final : DayServices {
    int weeklyLeaderboards = 0;
    int dailyAchievements = 0;
    int weeklyAchievements = 0;
    int uploads = 0;
    void UpdateDailyAchievements(bool) override { ++dailyAchievements; }
    void UpdateWeeklyAchievements(bool) override { ++weeklyAchievements; }
    void UpdateWeeklyLeaderboards(int, bool, int, int, const std::string&) override { ++weeklyLeaderboards; }
    bool UploadCloudButtonIsOk() override { return true; }
    bool LeaderboardButtonIsOk() override { return false; }
    bool Authenticated() override { return false; }
    void ShowLeaderboards() override {}
    void UploadToCloud() override { ++uploads; }
};

struct RecordingMusic final : SceneMusic {
    std::vector<SceneNames> scenes;
    void SetCurrentScene(SceneNames scene) override { scenes.push_back(scene); }
};

/// The real scenes, managers and content in a scratch data folder, and the scripted player.
class DayCycleDriver {
public:
    static constexpr int FRAME_LIMIT_PER_STEP = 20'000;

    DayCycleDriver()
        : folder(std::filesystem::temp_directory_path() / ("korv-day-" + data::Guid::NewGuid())),
          preferences(store) {
        storage::DataFolders::UseCandidates({folder});
        // The games service keeps its own folder beside the data folder, as another device would.
        services::GamesService::Use(std::make_shared<services::LocalGamesService>(
            services::LocalGamesService::Settings{.folder = GamesServiceFolder()}));
        storage::OptionsService::HideAllTutorialTips();
        windows.engine = &engine;
        DayHooks hooks;
        hooks.music = &music;
        hooks.windows = &windows;
        hooks.services = &services;
        DayHooks::Use(hooks);
        DayRegistry::Register(engine.Registry());
        screens::ScreensRegistry::Register(engine.Registry());
        sim::SimRegistry::Register(engine.Registry());
        engine.Registry().Register<StandInWindow>();
        engine.Documents().AddFolder(std::filesystem::path(KORV_SOURCE_DIR) / "content" / "scenes");
        // The scenes name their sounds and pictures in the packaged bundles.
        engine.Assets().SetRoot(std::filesystem::path(KORV_PACKAGED_DIR) / "assetbundles" / "windows");
        data::RandomStream::Seed(1234);
    }
    ~DayCycleDriver() {
        engine.Scene().Clear();
        DayHooks::Use({});
        services::GamesService::Use(nullptr);
        storage::DataFolders::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::remove_all(GamesServiceFolder(), ignored);
    }
    DayCycleDriver(const DayCycleDriver&) = delete;
    DayCycleDriver& operator=(const DayCycleDriver&) = delete;

    rules::GameManager& Games() { return *rules::GameManager::Instance(); }
    data::Game& Game() { return Games().Game(); }
    engine::Engine& GetEngine() { return engine; }
    engine::HeadlessBackend& Backend() { return backend; }
    const std::filesystem::path& DataFolder() const { return folder; }
    std::filesystem::path GamesServiceFolder() const { return folder.string() + "-games-service"; }

    /// The run's first scene, then a new game as character creation leaves it, in the main game.
    void StartNewGame() {
        engine.LoadScene("A0_PreliminaryScene");
        backend.Step(2);  // the preliminary scene goes on to the main menu by itself
        Games().StartNewGame();
        auto& game = Game();
        game.Pc().SetNickname("Driver");
        game.InitializeCash(0);
        game.Shop().SetBaseShop(*storage::DatabaseManager::Instance()->GetDataService().FindBaseShop(
            rules::ShopManager::STARTING_SHOP_ID));
        for (const auto& item : rules::ItemGeneratorService::generateStartingItems())
            rules::ShopManager::Instance()->AddItem(item, 0, item.FinalPrice(), false);
        LevelManager::Instance()->LoadMainGame(false);
        StepUntil([this] { return InState("StartDay"); }, "the first start of day");
    }

    std::string_view State() {
        auto* director = MainGameDirector::Instance();
        if (!director || engine.ActiveSceneName() != "CB_MainGame")
            return {};
        return director->GetComponent<engine::Animator>()->CurrentStateName();
    }
    bool InState(std::string_view state) { return State() == state; }
    bool WindowOpen() { return !engine.Scene().FindObjectsWithTag(LevelManager::CLOSABLE_TAG).empty(); }
    /// The object at "Root/Child/..." among the roots not being destroyed, active or not.
    engine::GameObject* FindInRoots(const std::string& path) {
        const auto slash = path.find('/');
        for (const auto& root : engine.Scene().Roots())
            if (root->Name() == path.substr(0, slash) && !root->PendingDestroy())
                return slash == std::string::npos ? root.get() : root->Find(path.substr(slash + 1));
        return nullptr;
    }
    /// Whether the object at the path is there and shown to the player.
    bool Shown(const std::string& path) {
        engine::GameObject* object = FindInRoots(path);
        return object && object->ActiveInHierarchy() && !object->PendingDestroy();
    }

    /// The player reads the start-of-day messages (closing each with the back key) and opens the shop.
    void OpenShop() {
        StepUntil([this] { return InState("StartDay"); }, "the start of day");
        StepUntil(
            [this] {
                if (WindowOpen())
                    backend.PressKey(engine::Key::Escape);
                return !StartDayManager::Instance()->ShowingWindows() && !WindowOpen();
            },
            "the start-of-day messages closed");
        StartDayManager::Instance()->ClearJournal();
        AttachPlayer();
        MainGameDirector::Instance()->GoToMainGame();
        StepUntil([this] { return InState("MainGame"); }, "the shop day");
    }

    /// The customer who comes to the counter next played out.
    void ServeOneCustomer() {
        StepUntil([this] { return player.counter.presented != nullptr; }, "a customer at the counter");
        player.PlayCustomer(*NPCQueue::Instance(), *TradeManager::Instance());
    }

    /// Every customer played out, until the queue ends the day.
    void ServeCustomers() {
        StepUntil(
            [this] {
                player.PlayPresented(*NPCQueue::Instance(), *TradeManager::Instance());
                return InState("EndDay");
            },
            "the end of day");
    }

    /// Continue, then wait for the next start of day or the end-game scene.
    void ContinueEndDay() {
        EndDayManager::Instance()->ContinueButton();
        StepUntil(
            [this] {
                const auto& scene = engine.ActiveSceneName();
                return InState("StartDay") || scene == "DA_EndGameWin" || scene == "DB_EndGameLose";
            },
            "the next day or the end of the game");
    }

    void PlayDay() {
        OpenShop();
        ServeCustomers();
        ContinueEndDay();
    }

    /// Leaves for the main menu, reads the save and continues it, as the main menu does.
    void ReloadFromSave() {
        LevelManager::Instance()->LoadMainMenu(false);
        StepUntil([this] { return engine.ActiveSceneName() == "AA_MainMenu"; }, "the main menu");
        LevelManager::Instance()->LoadGame(storage::SaveService::LoadGame());
        StepUntil([this] { return !State().empty() && State() != "GameStart"; }, "the reloaded phase");
        AttachPlayer();
    }

    /// The scripted player at the scene's counter.
    void AttachPlayer() {
        player.counter.presented.reset();
        player.Attach(*NPCQueue::Instance(), *TradeManager::Instance());
    }

    template <class Done>
    void StepUntil(Done done, const std::string& what) {
        for (int frame = 0; frame < FRAME_LIMIT_PER_STEP; ++frame) {
            if (done())
                return;
            backend.Step();
        }
        throw std::runtime_error("The game never reached " + what);
    }

    ::korv::test::ScriptedTrader player;
    StandInWindows windows;
    EventNames analytics;
    StandInServices services;
    RecordingMusic music;

private:
    std::filesystem::path folder;
    storage::MemoryPreferenceStore store;
    storage::ScopedPreferenceStore preferences;
    data::ScopedAnalyticsSink analyticsScope{analytics};
    engine::Engine engine;
    engine::HeadlessBackend backend{engine};
};

}  // namespace korv::day::test
