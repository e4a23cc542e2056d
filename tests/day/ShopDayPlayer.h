#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/AnalyticsService.h"
#include "data/Guid.h"
#include "day/CounterScreen.h"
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

/// The counter as a simple scripted player sees it: who was presented, what the windows said.
class ScriptedCounter final : public day::CounterScreen {
public:
    std::shared_ptr<data::NPCAssetInfo> presented;
    bool alreadySold = false;
    bool windowOpen = false;
    int windowsShown = 0;

    void PresentationSpeech(data::NPCAssetInfo&) override {
        presented = day::NPCQueue::Instance()->TotalCustomerQueue().front();
    }
    void AlreadySold(data::NPCAssetInfo&) override { alreadySold = true; }
    void ShowEndTradeWindow(const std::string&, const std::string&) override {
        windowOpen = true;
        ++windowsShown;
    }
};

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
        queue->SetScreen(&counter);
        trade->SetScreen(&counter);
        queue->SetOnEndDay([this] { dayEnded = true; });
    }

    /// One customer at the counter played out: the negotiation begins ("Let's deal"), counter-offers
    /// close in on the customer's price until a deal or a departure, and the windows are closed.
    void PlayCustomer() {
        auto visit = counter.presented;
        counter.presented.reset();
        if (counter.alreadySold) {
            counter.alreadySold = false;
            queue->ExecuteNextPlease();
            return;
        }
        if (visit->Npc().Type() == data::NPCType::RECURRENT) {
            queue->ExecuteNextPlease();
            return;
        }
        queue->LetsDealEffectOnQueue();
        const bool seller = visit->Npc().isSeller();
        for (int round = 0; round < 8; ++round) {
            const rules::Trade& state = trade->TradeService()->Trade();
            const int asked = state.Offer() > 0 ? state.Offer() : visit->Npc().FinalPrice();
            if (round == 7 || state.LastCall()) {
                trade->DealButton();
                break;
            }
            trade->CounterOffer(seller ? asked * 9 / 10 : asked * 11 / 10);
            const rules::Trade& after = trade->TradeService()->Trade();
            if (after.Deal()) {
                if (!counter.windowOpen)
                    trade->ExecuteDeal();
                break;
            }
            if (after.NoDeal()) {
                trade->ExecuteNoDeal(!after.IdentifiedAsFake());
                return;
            }
            if (counter.windowOpen)
                break;
        }
        CloseWindows();
    }

    void CloseWindows() {
        if (!counter.windowOpen)
            return;
        counter.windowOpen = false;
        const bool leaves = queue->DoNextPlease();
        queue->EndTradeWindowClosed();
        if (!leaves)  // the inventory was full: the player says no deal
            trade->ExecuteNoDeal(true);
    }

    /// Frames until the day ends; each presented customer is played. Returns the customers played.
    int PlayUntilEndOfDay(int maxFrames = 5000) {
        int played = 0;
        for (int frame = 0; frame < maxFrames && !dayEnded; ++frame) {
            headless.Step();
            if (counter.presented) {
                PlayCustomer();
                ++played;
            }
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
    ScriptedCounter counter;
    engine::GameObject* sceneRoot = nullptr;
    day::NPCQueue* queue = nullptr;
    day::TradeManager* trade = nullptr;
    bool dayEnded = false;
};

}  // namespace korv::test
