#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/BaseShop.h"
#include "data/Encounter.h"
#include "data/EventEffect.h"
#include "data/Game.h"
#include "data/InventoryItem.h"
#include "data/Item.h"
#include "data/LoseCondition.h"
#include "data/WinCondition.h"
#include "rules/GameManagerHooks.h"
#include "rules/GameSource.h"

namespace korv::rules {

/// Holds the running game from the moment it is started or loaded, and the operations several
/// parts share on it: saving, the start-of-day bookkeeping, deals, reputation, the daily allowances,
/// the running events' modifiers, the story markers and the end of the game.
///
/// One instance for the run: the first one made becomes Instance(); the engine's persistent
/// component will own it. Tests make and destroy their own.
class GameManager final : public GameSource {
public:
    static constexpr int CASH_TO_WIN = 500'000'000;
    static constexpr int DAYS_TO_WIN = 1'095;
    static constexpr int FAME_POINTS_TO_WIN = 51;
    static constexpr int PRE_FAIL_HELP_STARTING_CHARGES_NUMBER =
        data::Game::PRE_FAIL_HELP_STARTING_CHARGES_NUMBER;
    static constexpr int PRE_FAIL_HELP_CASH_AMOUNT = data::Game::PRE_FAIL_HELP_CASH_AMOUNT;
    static constexpr const char* ERROR_WINDOW_TITLE = "- ERROR -";

    /// Becomes the instance unless one is already in place; starts counting play time.
    explicit GameManager(GameManagerHooks hooks = {});
    /// Waits for the saves still being written, so none is lost with the manager.
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    static GameManager* Instance() { return instance; }

    bool HasGame() const { return game.has_value(); }
    /// Throws std::logic_error before a game is started or loaded.
    data::Game& Game();
    const data::Game& Game() const;
    data::Game& CurrentGame() override { return Game(); }

    GameManagerHooks& Hooks() { return hooks; }
    bool DisclaimerDisplayed() const { return disclaimerDisplayed; }
    void SetDisclaimerDisplayed(bool v) { disclaimerDisplayed = v; }
    const std::string& EndGameDescription() const { return endGameDescription; }
    std::optional<data::WinCondition> VictoryType() const { return victoryType; }

    /// A fresh game in the current display language; play time counts from now.
    void StartNewGame();
    /// Makes the loaded record the current one; play time counts from now.
    void LoadGame(data::Game loaded);
    /// Brings the language and the play time up to date and hands the save to the writer thread.
    /// `whenFailed` runs on the main thread when the game does not reach the disk: at once, with
    /// false returned, when it cannot be saved at all, else when the writer tells of the failure.
    bool SaveGame(bool updateBackup, std::function<void()> whenFailed = {});
    void DeleteSaveGame();

    /// The day advances, the day's lists and statistics are emptied, the allowances set, and
    /// every employee task loses a day.
    void StartNewDay();
    /// The day's expert calls and brainwashes: the full daily sums of the experts and brainwashers.
    void SetDailyEmployeeCallsAvailable();
    /// One brainwash, counted as a finished brainwasher task; nothing without one left.
    void ConsumeBrainwash();
    /// Pays the week's rent and wages unless this day already paid them (an end of day entered
    /// again after a win). Returns whether it paid.
    bool PayWeeklyCosts();

    void Buy(const data::Item& item, int pricePaid, int estimatedPrice, bool identifiedAsCounterfeit,
             bool customerServed);
    void Sell(const data::InventoryItem& item, int price, bool customerServed, bool removeItemFromInventory);
    /// Installs and pays the shop; true, after reporting the level-up, when the player's level rose.
    bool BuyShop(const data::BaseShop& baseShop);
    void NoDeal();
    /// Held to 1..100.
    void ChangeReputation(int change);
    /// The sum of valueMax over the running events of the effect.
    int GetDirectEventModifier(data::EventEffect effect) const;
    float GetDirectEventQueueModifierPercentage() const;

    void ResetEncounterValues();
    void SetEncounterValues(const data::Encounter& encounter);
    void SetActiveDialogue(int dialogueId);
    void ResetEncounter(int encounterId);

    /// Cash first, then fame before the last day, then the days; none in endless mode.
    std::optional<data::WinCondition> WinConditionTriggered() const;
    /// Posts the win, switches endless mode on, saves and opens the win screen. Throws
    /// std::invalid_argument for a value that is no condition.
    void GoToWinGame(data::WinCondition condition, bool weeklyAchievementsUnlocked);
    /// CASH when the cash is at or below 0 and no rescue charge is left.
    std::optional<data::LoseCondition> LoseConditionTriggered();
    /// Posts the loss, opens the lose screen and deletes the save. Throws std::invalid_argument
    /// for a value that is no condition.
    void GoToLoseGame(data::LoseCondition condition, bool weeklyAchievementsUnlocked);

    /// Logs the message as an error, reports it under the code (when not empty) and shows it.
    static void PrintErrorWindow(const std::string& message, const std::string& analyticsCode);

private:
    static GameManager* instance;

    float ClockNow() const;
    void ResetTrackedTime();
    void PostWeeklyLeaderboards();

    GameManagerHooks hooks;
    std::optional<data::Game> game;
    float lastTrackedTimePlaying = 0.0f;
    bool disclaimerDisplayed = false;
    std::string endGameDescription;
    std::optional<data::WinCondition> victoryType;
};

}  // namespace korv::rules
