/*
 * Holds the one running game and carries its changes: starting, loading and saving, the day
 * change, trades, story markers and the end of the game. Until StartNewGame or LoadGame has run,
 * whatever goes through Game() throws std::logic_error. Money and statistics are changed on the
 * game here, while inventory changes go through the ShopManager. Winning and losing report to
 * analytics first, then to the optional hooks for postings and scene changes; a win is saved and
 * goes on in infinite mode, a loss deletes the save.
 */
#include "rules/GameManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/AnalyticsService.h"
#include "data/DisplayLanguage.h"
#include "data/Log.h"
#include "data/PCReputationMethods.h"
#include "data/Utils.h"
#include "rules/ShopManager.h"
#include "storage/SaveService.h"

namespace korv::rules {

using data::EmployeeType;
using data::GameStatType;

// Set by the first manager constructed and cleared only by that same one; a second manager alive
// at the same time does not replace it.
GameManager* GameManager::instance = nullptr;

namespace {

// Turns a missing shop manager into an exception, so Buy and Sell need one to exist before they
// touch the inventory.
ShopManager& Shop() {
    ShopManager* shop = ShopManager::Instance();
    if (!shop)
        throw std::logic_error("No shop manager to change the inventory");
    return *shop;
}

// Gives analytics a plain number: 0 stands for a game that has no base shop yet.
int BaseShopId(const data::Game& game) {
    return game.Shop().BaseShop() ? game.Shop().BaseShop()->Id() : 0;
}

int InventoryCount(const data::Game& game) {
    return static_cast<int>(game.Shop().InventoryList().size());
}

}  // namespace

GameManager::GameManager(GameManagerHooks hooks) : hooks(hooks) {
    if (!instance)
        instance = this;
    ResetTrackedTime();
}

// Blocks until the background saves are written, so destroying the manager at shutdown does not
// cut a save short.
GameManager::~GameManager() {
    if (instance == this)
        instance = nullptr;
    storage::SaveService::WaitForWrites();
}

data::Game& GameManager::Game() {
    if (!game)
        throw std::logic_error("No game has been started or loaded");
    return *game;
}

const data::Game& GameManager::Game() const {
    if (!game)
        throw std::logic_error("No game has been started or loaded");
    return *game;
}

// Without a clock hook time stands still at 0, so the played time never grows.
float GameManager::ClockNow() const {
    return hooks.clock ? hooks.clock->GameTime() : 0.0f;
}

void GameManager::ResetTrackedTime() {
    lastTrackedTimePlaying = ClockNow();
}

// ---- running game ----

void GameManager::StartNewGame() {
    // Replaces any game already running, so references taken from Game() before this call must not
    // be used afterwards.
    game.emplace();
    game->SetLanguage(data::DisplayLanguage::CurrentName().value_or(""));
    // Time spent in the menus or in a previous game is not this game's.
    ResetTrackedTime();
}

void GameManager::LoadGame(data::Game loaded) {
    game = std::move(loaded);
    ResetTrackedTime();
}

// Brings language and played time up to date before handing the game to the background writer. A
// true result means only that the save was accepted; a later failure can be told only through
// whenFailed.
bool GameManager::SaveGame(bool updateBackup, std::function<void()> whenFailed) {
    data::Game& current = Game();
    if (auto language = data::DisplayLanguage::CurrentName(); language && *language != current.Language())
        current.SetLanguage(*language);
    // The clock is read once and serves both as the end of this span and the start of the next, so
    // no time is lost or counted twice. With the last mark at 100 and the clock at 160, 60 is
    // added and the mark moves to 160.
    const float now = ClockNow();
    current.IncrementTimePlayed(now - lastTrackedTimePlaying);
    lastTrackedTimePlaying = now;
    if (storage::SaveService::SaveGameInBackground(current, updateBackup, whenFailed))
        return true;
    // The save was not accepted, so the caller's handler is run from here.
    if (whenFailed)
        whenFailed();
    return false;
}

void GameManager::DeleteSaveGame() {
    storage::SaveService::DeleteSavegame();
}

// ---- day and trade ----

void GameManager::StartNewDay() {
    data::Game& current = Game();
    // The day goes up first because the weekly reset below tests the new day, not the one just
    // ended.
    current.IncrementDay();
    current.WindowList().clear();
    current.EmployeeAdList().clear();
    current.ShopAdList().clear();
    current.EventAdList().clear();
    current.RewardAdList().clear();
    current.AuctionAdList().clear();
    current.DummyAdList().clear();
    current.GameStats().ResetDailyStats();
    if (data::Utils::IsFirstDayOfWeek(current.Day()))
        current.GameStats().ResetWeeklyStats();
    // Refills the day's charges from the employees present now; what was left from yesterday is
    // overwritten, not carried over.
    SetDailyEmployeeCallsAvailable();
    // Only counts the tasks down; a task whose life runs out stays in the list here.
    for (auto& task : current.Shop().EmployeeTasks())
        task.SetLife(task.Life() - 1);
}

void GameManager::SetDailyEmployeeCallsAvailable() {
    data::Game& current = Game();
    int calls = 0;
    int brainwashes = 0;
    // Passive and active employees both count, and charges add up: two experts giving 2 and 3
    // calls make 5 for the day.
    for (const auto* list : {&current.Shop().PassiveEmployees(), &current.Shop().ActiveEmployees()}) {
        for (const auto& employee : *list) {
            if (employee.EmployeeType() == EmployeeType::EXPERT)
                calls += employee.GetCallExpertPerDay();
            else if (employee.EmployeeType() == EmployeeType::BRAINWASHER)
                brainwashes += employee.GetBrainwashPerDay();
        }
    }
    current.SetCallExpertAvailable(calls);
    current.SetBrainwashAvailable(brainwashes);
}

void GameManager::ConsumeBrainwash() {
    data::Game& current = Game();
    // With no charge left nothing changes, neither the counter nor the statistics, so the count
    // cannot drop below zero here.
    if (current.BrainwashAvailable() <= 0) {
        data::Log::Info("Carica brainwasher non disponibile!");
        return;
    }
    current.SetBrainwashAvailable(current.BrainwashAvailable() - 1);
    current.GameStats().IncrementEmployeeCompletedTask(EmployeeType::BRAINWASHER);
}

bool GameManager::PayWeeklyCosts() {
    data::Game& current = Game();
    // The day of the last payment is kept in the game, so a second call on the same day charges
    // nothing and returns false. Whether today is a day for paying is left to the caller.
    if (current.WeeklyCostsPaidDay() == current.Day())
        return false;
    current.Pay(current.Shop().WeeklyCosts(GetDirectEventModifier(data::EventEffect::WEEKLY_COST_MOD)));
    current.SetWeeklyCostsPaidDay(current.Day());
    return true;
}

void GameManager::Buy(const data::Item& item, int pricePaid, int estimatedPrice, bool identifiedAsCounterfeit,
                      bool customerServed) {
    data::Game& current = Game();
    current.Pay(pricePaid);
    current.GameStats().IncrementItemsBought(pricePaid, item.FinalRarity(), identifiedAsCounterfeit,
                                             customerServed);
    Shop().AddItem(item, pricePaid, estimatedPrice, identifiedAsCounterfeit);
}

// The item is removed last, because the reference may point into the inventory itself and its
// rarity and counterfeit mark are still needed for the statistics.
void GameManager::Sell(const data::InventoryItem& item, int price, bool customerServed,
                       bool removeItemFromInventory) {
    data::Game& current = Game();
    current.Earn(price);
    current.GameStats().IncrementItemsSold(price, item.Item().FinalRarity(), item.IdentifiedAsCounterfeit(),
                                           customerServed);
    if (removeItemFromInventory)
        Shop().RemoveItem(item.Id());
}

bool GameManager::BuyShop(const data::BaseShop& baseShop) {
    data::Game& current = Game();
    // The level must be read before the shop changes; it is compared again after both the new shop
    // and its payment. Only a rise is reported to analytics and returns true.
    const data::PCLevel before = current.Level();
    current.Shop().SetBaseShop(baseShop);
    current.Pay(baseShop.Price());
    const data::PCLevel after = current.Level();
    if (after <= before)
        return false;
    data::AnalyticsService::LevelUp(current.Day(), static_cast<int>(after));
    return true;
}

void GameManager::NoDeal() {
    data::GameStats& stats = Game().GameStats();
    stats.IncrementCustomers();
    stats.IncrementNoDeals();
}

void GameManager::ChangeReputation(int change) {
    data::Game& current = Game();
    // Adding in long long keeps a large change from overflowing int before the result is clamped
    // to the reputation limits.
    const long long changed = static_cast<long long>(current.Reputation()) + change;
    current.SetReputation(
        static_cast<int>(std::clamp<long long>(changed, data::PCReputationMethods::MINIMUM_REPUTATION_POINTS,
                                               data::PCReputationMethods::MAXIMUM_REPUTATION_POINTS)));
}

// Adds the ValueMax of the running events with this effect. Values of 10 and -25 give -15, and no
// matching event gives 0.
int GameManager::GetDirectEventModifier(data::EventEffect effect) const {
    int sum = 0;
    for (const auto& event : Game().DirectEventList())
        if (event.Effect() == effect)
            sum += event.ValueMax();
    return sum;
}

// Turns the whole-number percentage into a fraction: a sum of -15 becomes -0.15.
float GameManager::GetDirectEventQueueModifierPercentage() const {
    return static_cast<float>(GetDirectEventModifier(data::EventEffect::QUEUE_MOD)) / 100.0f;
}

// ---- story markers ----

void GameManager::ResetEncounterValues() {
    // -1 marks that no encounter or dialogue is active.
    Game().SetActiveEncounterId(-1);
    Game().SetActiveDialogueId(-1);
}

// The encounter counts as completed from the moment it starts, not when its dialogue ends;
// ResetEncounter takes that mark back.
void GameManager::SetEncounterValues(const data::Encounter& encounter) {
    data::Game& current = Game();
    current.SetActiveEncounterId(encounter.Id());
    current.SetActiveDialogueId(encounter.GetStartingDialogue().Id());
    current.AddCompletedEncounter(encounter.Id());
}

void GameManager::SetActiveDialogue(int dialogueId) {
    Game().SetActiveDialogueId(dialogueId);
}

void GameManager::ResetEncounter(int encounterId) {
    Game().RemoveCompletedEncounter(encounterId);
}

// ---- end of game ----

std::optional<data::WinCondition> GameManager::WinConditionTriggered() const {
    const data::Game& current = Game();
    // A game in infinite mode has no win left to reach, which also keeps a game already won from
    // winning again.
    if (current.InfiniteMode())
        return std::nullopt;
    // The order decides when several goals are met: cash comes first, fame counts only before
    // DAYS_TO_WIN, and from that day on the result is DAYS even if the fame goal is reached too.
    if (current.Cash() >= CASH_TO_WIN)
        return data::WinCondition::CASH;
    if (current.Day() < DAYS_TO_WIN) {
        if (current.FamePoints() >= FAME_POINTS_TO_WIN)
            return data::WinCondition::LEVEL;
        return std::nullopt;
    }
    return data::WinCondition::DAYS;
}

void GameManager::GoToWinGame(data::WinCondition condition, bool weeklyAchievementsUnlocked) {
    // Rejects a number cast to the enum without a matching condition before anything is reported
    // or saved.
    if (!data::EnumIsDefined<data::WinCondition>(static_cast<int>(condition)))
        throw std::invalid_argument("WinCondition " + data::EnumToString(condition) +
                                    " not handled in GoToWinGame!");
    data::Game& current = Game();
    endGameDescription = hooks.texts ? hooks.texts->WinConditionDescription(condition) : std::string();
    victoryType = condition;
    data::AnalyticsService::WinGame(data::EnumName(condition), current.Day(), current.Cash(),
                                    current.Pc().SumOfCharacteristics(), BaseShopId(current),
                                    InventoryCount(current), current.TimePlayed());
    if (hooks.postings) {
        hooks.postings->UpdateEndGameAchievements(condition);
        // The flag tells that the caller has already dealt with the weekly achievements, so they
        // are not posted twice.
        if (!weeklyAchievementsUnlocked)
            hooks.postings->UpdateWeeklyAchievements(current.InfiniteMode());
    }
    PostWeeklyLeaderboards();
    if (hooks.postings)
        hooks.postings->UpdateWinGameLeaderboards(current.Day(), current.TimePlayed(), current.InfiniteMode(),
                                                  current.Pc().Nickname());
    // Set only after the postings, which must see the mode the game was won in, and before the
    // save, so the reloaded game does not trigger the win again.
    current.SetInfiniteMode(true);
    SaveGame(false);
    if (hooks.director)
        hooks.director->GoToEndGameWin();
}

// Loss needs both cash that is not positive and no pre-fail cash available. Not const, since it
// also stores the description for the end screen.
std::optional<data::LoseCondition> GameManager::LoseConditionTriggered() {
    const data::Game& current = Game();
    if (current.IsCashPositive() || current.PreFailCashAvailable())
        return std::nullopt;
    endGameDescription =
        hooks.texts ? hooks.texts->LoseConditionDescription(data::LoseCondition::CASH) : std::string();
    return data::LoseCondition::CASH;
}

void GameManager::GoToLoseGame(data::LoseCondition condition, bool weeklyAchievementsUnlocked) {
    if (!data::EnumIsDefined<data::LoseCondition>(static_cast<int>(condition)))
        throw std::invalid_argument("LoseCondition " + data::EnumToString(condition) +
                                    " not handled in GoToLoseGame!");
    data::Game& current = Game();
    endGameDescription = hooks.texts ? hooks.texts->LoseConditionDescription(condition) : std::string();
    data::AnalyticsService::LoseGame(data::EnumName(condition), current.Day(), current.Cash(),
                                     current.Pc().SumOfCharacteristics(), BaseShopId(current),
                                     InventoryCount(current));
    if (hooks.postings && !weeklyAchievementsUnlocked)
        hooks.postings->UpdateWeeklyAchievements(current.InfiniteMode());
    PostWeeklyLeaderboards();
    // The director is called while the save still exists; the deletion comes last.
    if (hooks.director)
        hooks.director->GoToEndGameLose();
    // A lost game cannot be continued.
    DeleteSaveGame();
}

void GameManager::PostWeeklyLeaderboards() {
    if (!hooks.postings)
        return;
    data::Game& current = Game();
    data::GameStats& stats = current.GameStats();
    // Mixes two periods: earnings are the total of the whole game, the highest sale price is that
    // of the current week.
    hooks.postings->UpdateWeeklyLeaderboards(
        current.Day(), current.InfiniteMode(), stats.GetStats(GameStatType::EARNINGS).GameTotal(),
        stats.GetStats(GameStatType::ITEMS_SOLD_MAX_PRICE).WeeklyTotal(), current.Pc().Nickname());
}

void GameManager::PrintErrorWindow(const std::string& message, const std::string& analyticsCode) {
    data::Log::Error(message);
    if (!analyticsCode.empty())
        data::AnalyticsService::ReportError(analyticsCode, message);
    // Static, so it can be called with no manager alive; the message is then still logged, and
    // only the window is left out.
    if (instance && instance->hooks.errorWindow)
        instance->hooks.errorWindow->Show(ERROR_WINDOW_TITLE, message);
}

}  // namespace korv::rules
