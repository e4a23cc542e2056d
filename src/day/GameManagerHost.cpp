/*
 * Creates the game manager and connects it to scenes, services, texts and windows through one
 * adapter object. Awake claims the single place, builds the adapter and then the manager, whose
 * five hooks all point at that adapter. Afterwards a routine begun in Start passes on save
 * results, and Update brings confirmed achievement unlocks into the current game. A copy that
 * loses the claim has no manager, so its Start and Update do nothing.
 */
#include "day/GameManagerHost.h"

#include "day/DayHooks.h"
#include "day/MainGameDirector.h"
#include "engine/Engine.h"
#include "engine/SingleInstance.h"
#include "services/AchievementService.h"
#include "services/LeaderboardService.h"
#include "storage/SaveService.h"
#include "text/WindowTexts.h"

namespace korv::day {

/// What the game manager reaches in the scenes: the director of the main game scene (while it is
/// loaded), the end-game postings to the games service, the engine's game clock, the end-game
/// texts and the error window.
class GameManagerHost::Links final : public rules::EndGameDirector,
                                     public rules::EndGamePostings,
                                     public rules::EndGameTexts,
                                     public rules::PlayClock,
                                     public rules::ErrorWindow {
public:
    explicit Links(engine::Engine& engine) : engine(engine) {}

    // The director is looked up on each call instead of being kept, since it goes away with its
    // scene; without one the request is dropped.
    void GoToEndGameWin() override {
        if (auto* director = MainGameDirector::Instance())
            director->GoToEndGameWin();
    }
    void GoToEndGameLose() override {
        if (auto* director = MainGameDirector::Instance())
            director->GoToEndGameLose();
    }
    // The game is fetched from the manager at the moment of posting, so the manager must exist and
    // hold a game by then.
    void UpdateEndGameAchievements(data::WinCondition condition) override {
        services::AchievementService::UpdateEndGameAchievements(rules::GameManager::Instance()->Game(),
                                                                condition);
    }
    void UpdateWeeklyAchievements(bool infiniteMode) override {
        services::AchievementService::UpdateWeeklyAchievements(rules::GameManager::Instance()->Game(),
                                                               infiniteMode);
    }
    void UpdateWeeklyLeaderboards(int day, bool infiniteMode, int totalEarnings, int weekMaxSalePrice,
                                  const std::string& nickName) override {
        services::LeaderboardService::UpdateWeeklyLeaderboards(day, infiniteMode, totalEarnings,
                                                               weekMaxSalePrice, nickName);
    }
    void UpdateWinGameLeaderboards(int day, float timePlayedInSeconds, bool infiniteMode,
                                   const std::string& nickName) override {
        services::LeaderboardService::UpdateWinGameLeaderboards(day, timePlayedInSeconds, infiniteMode,
                                                                nickName);
    }
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a condition is added. The amount and the day count come from the rules' constants,
    // which keeps the numbers out of this file.
    std::string WinConditionDescription(data::WinCondition condition) override {
        switch (condition) {
            case data::WinCondition::CASH:
                return text::WindowTexts::WinConditionCashDescription(rules::GameManager::CASH_TO_WIN);
            case data::WinCondition::LEVEL:
                return text::WindowTexts::WinConditionLevelDescription();
            case data::WinCondition::DAYS:
                return text::WindowTexts::WinConditionDayDescription(rules::GameManager::DAYS_TO_WIN);
        }
        // Reached only by a value outside the listed conditions; the caller then gets an empty
        // text.
        return {};
    }
    std::string LoseConditionDescription(data::LoseCondition condition) override {
        switch (condition) {
            case data::LoseCondition::CASH:
                return text::WindowTexts::LoseConditionCashDescription();
            case data::LoseCondition::SHOP_CLOSED:
                return text::WindowTexts::LoseConditionShopClosedDescription();
            case data::LoseCondition::TAKEN_BY_MAFIA:
                return text::WindowTexts::LoseConditionTakenByMafiaDescription();
            case data::LoseCondition::PRISON:
                return text::WindowTexts::LoseConditionPrisonDescription();
        }
        return {};
    }
    // The interface wants a float, which holds about seven digits: near 100000 seconds the steps
    // are roughly 0.008 s.
    float GameTime() const override { return static_cast<float>(engine.Time().GameTime()); }
    // With no window system hooked in, the message is dropped without a trace.
    void Show(const std::string& title, const std::string& message) override {
        if (auto* windows = DayHooks::Current().windows)
            windows->OpenMessage(title, message, std::nullopt);
    }

private:
    engine::Engine& engine;
};

// Both are defaulted here because deleting the adapter needs its full type, and the header only
// declares it.
GameManagerHost::GameManagerHost() = default;
GameManagerHost::~GameManagerHost() = default;

void GameManagerHost::Awake() {
    // Leaving here keeps both pointers null, the state the other methods test for or can reset
    // harmlessly.
    if (!engine::SingleInstance<GameManagerHost>::Claim(*this, true))
        return;
    GetEngine().MutableTime().SetTargetFrameRate(TARGET_FRAME_RATE);
    links = std::make_unique<Links>(GetEngine());
    rules::GameManagerHooks hooks;
    // One object fills all five roles, each as a raw pointer, so the adapter has to outlive the
    // manager.
    hooks.director = links.get();
    hooks.postings = links.get();
    hooks.texts = links.get();
    hooks.clock = links.get();
    hooks.errorWindow = links.get();
    manager = std::make_unique<rules::GameManager>(hooks);
}

void GameManagerHost::Start() {
    if (manager)
        StartRoutine(TellSaveResults());
}

engine::Routine GameManagerHost::TellSaveResults() {
    // A named wait: a temporary one in a loop is destroyed twice by g++ 12's coroutines.
    engine::WaitUntil finished{[] { return storage::SaveService::HasWriteResults(); }};
    // The loop has no exit of its own: each round sleeps until results are there, hands them out
    // and waits again.
    for (;;) {
        co_await finished;
        storage::SaveService::DispatchWriteResults();
    }
}

// The service's confirmations reach the game record here, on the main thread, once a frame.
void GameManagerHost::Update() {
    // There may be a manager but no game yet, for example before one is started or loaded, and
    // then there is no record to write to.
    if (manager && manager->HasGame())
        services::AchievementService::ApplyConfirmedUnlocks(manager->Game());
}

void GameManagerHost::OnDestroy() {
    // The manager goes first because its hooks point into the adapter.
    manager.reset();
    links.reset();
}

}  // namespace korv::day
