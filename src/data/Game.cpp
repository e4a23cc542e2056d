/*
 * Carries out the rules that change or derive from the state of one running game: its days, cash,
 * rescue charges, encounters and achievements. Payments and earnings pass through one capped
 * setter and then go to the statistics. Fame, level and reputation level are worked out on each
 * call rather than stored. InitializeCash reads the difficulty when given 0, so the difficulty
 * must be set before it.
 */
#include "data/Game.h"

#include <algorithm>
#include <limits>

#include "data/AnalyticsService.h"
#include "data/DebugText.h"
#include "data/DifficultyLevelMethods.h"
#include "data/EncounterOutcomeMethods.h"
#include "data/Log.h"
#include "data/PCLevelMethods.h"
#include "data/PCReputationMethods.h"

namespace korv::data {

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A value that is not in the list leaves it unchanged; the test is needed because erasing at end()
// is undefined.
template <class T>
void RemoveFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        list.erase(it);
}

}  // namespace

int Game::FamePoints() const {
    const int shopPoints = shop.BaseShop() ? shop.BaseShop()->FamePoints() : 0;
    return shopPoints + pc.SumOfCharacteristics();
}

PCLevel Game::Level() const {
    return PCLevelMethods::GetLevel(FamePoints());
}

PCReputation Game::ReputationLevel() const {
    return PCReputationMethods::GetReputationLevel(reputation);
}

void Game::IncrementDay() {
    ++day;
    for (auto& event : directEventList)
        if (event.Life() > 0)
            event.SetLife(event.Life() - 1);
    // Must follow the countdown: an event with life 1 drops to 0 above and leaves the list in this
    // same call.
    std::erase_if(directEventList, [](const DirectEvent& event) { return event.Life() == 0; });
}

// Writes cash directly, so the starting money does not count as earnings in the statistics.
void Game::InitializeCash(int amount) {
    cash = amount == 0 ? 2 * DifficultyLevelMethods::getStartingMoney(difficulty) : amount;
}

void Game::SetCashHeld(long long amount) {
    constexpr long long MAX = std::numeric_limits<int>::max();
    constexpr long long MIN = std::numeric_limits<int>::min();
    // An amount of exactly 2147483647 also takes this branch and is logged, though nothing is cut
    // off.
    if (amount >= MAX) {
        cash = static_cast<int>(MAX);
        Log::Error("Capping cash to int.MaxValue!");
    } else if (amount <= MIN) {
        // A debt this deep would wrap round to a fortune.
        cash = static_cast<int>(MIN);
        Log::Error("Capping cash to int.MinValue!");
    } else {
        cash = static_cast<int>(amount);
    }
}

void Game::Pay(int amount) {
    // Widened before the subtraction: cash of -2000000000 less 2000000000 gives -4000000000, which
    // would overflow an int.
    SetCashHeld(static_cast<long long>(cash) - amount);
    gameStats.Pay(amount);
}

void Game::Earn(int amount) {
    SetCashHeld(static_cast<long long>(cash) + amount);
    gameStats.Earn(amount);
}

// Does not check for a charge itself, so ask PreFailHelpIsNeeded first. The cash goes through Earn
// and so counts as earnings too, and the report comes last to show the result: cash of -500 is
// reported as 9500.
void Game::PreFailHelp() {
    --preFailCashTimesAvailable;
    Earn(PRE_FAIL_HELP_CASH_AMOUNT);
    AnalyticsService::PreFailHelp(day, cash, static_cast<int>(shop.InventoryList().size()),
                                  gameStats.GetStats(GameStatType::ITEMS_SOLD).GameTotal(),
                                  gameStats.GetStats(GameStatType::ITEMS_BOUGHT).GameTotal());
}

void Game::AddEncounterOuctome(EncounterOutcome outcome) {
    if (!Holds(encounterOutcomeList, outcome))
        encounterOutcomeList.push_back(outcome);
}

void Game::RemoveEncounterOuctome(EncounterOutcome outcome) {
    RemoveFirst(encounterOutcomeList, outcome);
}

bool Game::HasEncounterOutcome(EncounterOutcome outcome) const {
    return Holds(encounterOutcomeList, outcome);
}

std::vector<EncounterOutcome> Game::GetVisibleEncounterOutcomeList() const {
    std::vector<EncounterOutcome> visible;
    for (EncounterOutcome outcome : encounterOutcomeList)
        if (EncounterOutcomeMethods::IsVisibleToPlayer(outcome))
            visible.push_back(outcome);
    return visible;
}

int Game::GetVisibleEncounterOutcomeListCount() const {
    return static_cast<int>(GetVisibleEncounterOutcomeList().size());
}

void Game::AddCompletedEncounter(int encounterId) {
    completedEncounterIdList.push_back(encounterId);
    lastEncounterDay = day;
    nextEncounterDay = -1;
}

// Takes out one occurrence, so an id added twice still counts as completed afterwards. The last
// and next encounter days stay as they are.
void Game::RemoveCompletedEncounter(int encounterId) {
    RemoveFirst(completedEncounterIdList, encounterId);
}

bool Game::HasCompletedEncounter(int encounterId) const {
    return Holds(completedEncounterIdList, encounterId);
}

void Game::AddUnlockedAchievement(std::string achievementId) {
    unlockedAchievementList.push_back(std::move(achievementId));
}

bool Game::IsAchievementUnlocked(const std::string& achievementId) const {
    return Holds(unlockedAchievementList, achievementId);
}

std::string Game::ToString() const {
    return DebugText("Game")
        .Add("gamePhase", gamePhase)
        .Add("difficulty", difficulty)
        .Add("language", language)
        .Add("timePlayed", timePlayed)
        .Add("day", day)
        .Add("cash", cash)
        .Add("reputation", reputation)
        .Add("pc", pc)
        .Add("shop", shop)
        .Add("activeEncounterId", activeEncounterId)
        .Add("activeDialogueId", activeDialogueId)
        .Add("nextEncounterDay", nextEncounterDay)
        .Add("encounterOutcomeList", encounterOutcomeList)
        .Add("preFailCashTimesAvailable", preFailCashTimesAvailable)
        .Add("infiniteMode", infiniteMode)
        .Str();
}

}  // namespace korv::data
