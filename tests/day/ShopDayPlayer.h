#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ScriptedTrader.h"
#include "data/AnalyticsService.h"
#include "data/Guid.h"
#include "day/NPCQueue.h"
#include "day/TradeManager.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "rules/GameManager.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "storage/DataFolders.h"
#include "storage/DatabaseManager.h"

namespace korv::test {

/// A new game on the packaged content in a scratch data folder, and a main-game scene holding
/// the queue and the trade, driven by the headless backend.
class ShopDay {
public:
    ShopDay() {
        games.StartNewGame();
        shop.InitializeForNewGame();
        MakeScene();
    }

    /// The scene made again, as a reload brings it back.
    void MakeScene() {
        if (sceneRoot)
            engine.Scene().Destroy(*sceneRoot);
        headless.Step();
        sceneRoot = &engine.Scene().CreateObject("MainGame");
        queue = &sceneRoot->AddComponent<day::NPCQueue>();
        trade = &sceneRoot->AddComponent<day::TradeManager>();
        headless.Step();
        player.Attach(*queue, *trade);
        queue->SetOnEndDay([this] { dayEnded = true; });
    }

    /// Frames until the day ends; each presented customer is played. Returns the customers played.
    int PlayUntilEndOfDay(int maxFrames = 5000) {
        int played = 0;
        for (int frame = 0; frame < maxFrames && !dayEnded; ++frame) {
            headless.Step();
            if (player.PlayPresented(*queue, *trade))
                ++played;
        }
        return played;
    }

    /// The scratch data folder, in place before the content database is opened.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("korv-day-" + data::Guid::NewGuid());
        Folder() { storage::DataFolders::UseCandidates({path}); }
        ~Folder() {
            storage::DataFolders::Reset();
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    data::RecordingAnalyticsSink analytics;
    data::ScopedAnalyticsSink analyticsScope{analytics};
    storage::DatabaseManager database;
    rules::GameManager games;
    rules::ShopManager shop{games};
    rules::PCManager skills{games};
    engine::Engine engine;
    engine::HeadlessBackend headless{engine};
    ScriptedTrader player;
    ScriptedCounter& counter = player.counter;
    engine::GameObject* sceneRoot = nullptr;
    day::NPCQueue* queue = nullptr;
    day::TradeManager* trade = nullptr;
    bool dayEnded = false;
};

}  // namespace korv::test
