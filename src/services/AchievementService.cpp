/*
 * Compares the game's progress with achievement conditions and reports unlocks, reveals and
 * increments to the games service. The daily, weekly and end-game updates share one gate: a
 * signed-in manager and no infinite mode. Results come back through callbacks, which put confirmed
 * unlocks in a mutex-guarded list. The next update that passes the gate first moves that list into
 * the game, and ids listed there are not sent again.
 */
#include "services/AchievementService.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>

#include "data/Log.h"
#include "services/GameServicesManager.h"
#include "services/GamesService.h"

namespace korv::services {

namespace {

using data::EncounterOutcome;
using data::GameStatType;
using G = GPGSIds;

struct Threshold {
    std::string_view id;
    int value;
};

// Each id in the daily completion lists needs a row here, because GetThresholdValue throws for an
// id it can't find. The unit depends on the list that holds the id: days, money, a level or a shop
// id.
constexpr Threshold THRESHOLDS[] = {
    {G::achievement_all_in_a_weeks_work, 7},
    {G::achievement_one_month_in_office, 28},
    {G::achievement_one_year_in_office, 364},
    {G::achievement_its_over_nine_thousand, 9'000},
    {G::achievement_one_hundred, 100'000},
    {G::achievement_one_million_dollars, 1'000'000},
    {G::achievement_first_time_dealer, 2},
    {G::achievement_streetwise_dealer, 5},
    {G::achievement_sensei_dealer, 8},
    {G::achievement_natural_born_dealer, 9},
    {G::achievement_smooth_criminal, 1},
    {G::achievement_lawful_good, 5},
    {G::achievement_one_does_not_simply_buy_the_white_house, 16},
    {G::achievement_outta_here, 2},
    {G::achievement_would_you_like_it_gift_wrapped, 10'000},
    {G::achievement_now_we_are_talking, 100'000},
    {G::achievement_i_will_accept_your_golden_credit_card, 1'000'000},
    {G::achievement_ill_get_your_money_wait_here, 10'000},
    {G::achievement_ill_get_your_wheelbarrow_full_of_money, 100'000},
    {G::achievement_which_one_of_these_is_the_most_expensive, 1'000'000},
};

struct EncounterAchievement {
    std::string_view id;
    EncounterOutcome outcome;
};

// Links an achievement to the one story outcome that earns it. An id in the encounter completion
// list without a row here makes GetEncounterOutcome throw during the daily update.
constexpr EncounterAchievement ENCOUNTER_OUTCOMES[] = {
    {G::achievement_lawyer_up, EncounterOutcome::POLICE3_LAWYER},
    {G::achievement_am_i_really_safe, EncounterOutcome::POLICE4_OK},
    {G::achievement_i_wont_let_them_flow_in_the_market, EncounterOutcome::POLICE_FAKE_AGREEMENT_OK},
    {G::achievement_things_are_getting_bad, EncounterOutcome::FIGHT_DA_BOSS},
    {G::achievement_definitively_in_prison, EncounterOutcome::BOSS_IN_JAIL_DESCRIPTION},
    {G::achievement_not_so_definitively_in_prison, EncounterOutcome::BOSS_NO_MORE_IN_JAIL},
    {G::achievement_let_me_handle_them, EncounterOutcome::MAFIA_FAKE_TRAFFIC_OK},
    {G::achievement_family_protection, EncounterOutcome::POLICE_PROTECTION_OK},
    {G::achievement_first_bet_won, EncounterOutcome::RANDAL_LEVEL2_PRIZE},
    {G::achievement_sentry_gunner, EncounterOutcome::RANDAL_TURRETS_INSTALLED},
    {G::achievement_randowned, EncounterOutcome::RANDAL_LEVEL9_PRIZE},
    {G::achievement_latest_crime_preventing_technology, EncounterOutcome::POLICE_PATROL_OK},
};

// Unlocks the service confirmed, waiting for the main thread.
std::mutex confirmedMutex;
// Touch this only with confirmedMutex held. It keeps the GPGSIds constants rather than the
// service's identifiers, so its entries can be compared with the game's list. An id may arrive
// twice if it was reported again before the first answer.
std::vector<std::string> confirmed;

bool Listed(const data::Game& game, std::string_view achievementId) {
    const auto& unlocked = game.UnlockedAchievementList();
    return std::find(unlocked.begin(), unlocked.end(), achievementId) != unlocked.end();
}

// Without a base shop the result is 0, which is below every value in THRESHOLDS, so no shop
// achievement is earned.
int RentedShopId(const data::Game& game) {
    return game.Shop().BaseShop() ? game.Shop().BaseShop()->Id() : 0;
}

}  // namespace

// A missing manager counts as not signed in.
bool AchievementService::AreAchievementsToBeUnlocked(bool infiniteMode) {
    const GameServicesManager* manager = GameServicesManager::Instance();
    return manager && manager->Authenticated() && !infiniteMode;
}

int AchievementService::GetThresholdValue(std::string_view achievementId) {
    for (const Threshold& threshold : THRESHOLDS)
        if (threshold.id == achievementId)
            return threshold.value;
    throw std::invalid_argument("No threshold value for achievement id: " + std::string(achievementId));
}

data::EncounterOutcome AchievementService::GetEncounterOutcome(std::string_view achievementId) {
    for (const EncounterAchievement& entry : ENCOUNTER_OUTCOMES)
        if (entry.id == achievementId)
            return entry.outcome;
    throw std::invalid_argument("No EncounterOutcome value for achievement id: " +
                                std::string(achievementId));
}

// Safe to repeat in effect: conditions are tested against current totals, and an unlock not yet
// confirmed is simply reported again, which also retries one that failed.
void AchievementService::UpdateDailyAchievements(data::Game& game, bool infiniteMode) {
    if (!AreAchievementsToBeUnlocked(infiniteMode))
        return;
    // Done before the checks, so that Unlock already skips what the service has confirmed since
    // the last update.
    ApplyConfirmedUnlocks(game);
    auto& stats = game.GameStats();
    struct Completion {
        std::span<const std::string_view> list;
        int value;
        // True asks for an exact match, as for reputation, where passing a level doesn't earn it;
        // false accepts the threshold and anything above.
        bool equal;
    };
    const Completion completions[] = {
        {DAYS_COMPLETION_ACHIEVEMENT_LIST, game.Day(), false},
        {EARNINGS_COMPLETION_ACHIEVEMENT_LIST, stats.GetStats(GameStatType::EARNINGS).GameTotal(), false},
        {LEVEL_COMPLETION_ACHIEVEMENT_LIST, static_cast<int>(game.Level()), false},
        {REPUTATION_COMPLETION_ACHIEVEMENT_LIST, static_cast<int>(game.ReputationLevel()), true},
        {SHOP_COMPLETION_ACHIEVEMENT_LIST, RentedShopId(game), false},
        {m_ITEM_SOLD_MAX_PRICE_COMPLETION_ACHIEVEMENT_LIST,
         stats.GetStats(GameStatType::ITEMS_SOLD_MAX_PRICE).GameTotal(), false},
        {m_ITEM_BOUGHT_MAX_PRICE_COMPLETION_ACHIEVEMENT_LIST,
         stats.GetStats(GameStatType::ITEMS_BOUGHT_MAX_PRICE).GameTotal(), false},
    };
    for (const Completion& completion : completions)
        for (std::string_view id : completion.list) {
            const int threshold = GetThresholdValue(id);
            // On day 30, the thresholds 7 and 28 are met and 364 is not. For an exact match, 9
            // meets 9 but not 8.
            if (completion.equal ? completion.value == threshold : completion.value >= threshold)
                Unlock(game, id, false);
        }
    const auto& outcomes = game.EncounterOutcomeList();
    if (outcomes.empty())
        return;
    for (std::string_view id : ENCOUNTER_COMPLETION_ACHIEVEMENT_LIST)
        if (std::find(outcomes.begin(), outcomes.end(), GetEncounterOutcome(id)) != outcomes.end())
            Unlock(game, id, false);
}

// Each call adds the whole weekly total as new steps, so it must run once per week: a second call
// with the same totals would count them twice.
void AchievementService::UpdateWeeklyAchievements(data::Game& game, bool infiniteMode) {
    if (!AreAchievementsToBeUnlocked(infiniteMode))
        return;
    ApplyConfirmedUnlocks(game);
    auto& stats = game.GameStats();
    struct Incremental {
        std::span<const std::string_view> list;
        GameStatType statistic;
    };
    const Incremental incrementals[] = {
        {CUSTOMERS_INCREMENTAL_ACHIEVEMENT_LIST, GameStatType::CUSTOMERS},
        {m_ITEM_SOLD_FAKE_IDENTIFIED_INCREMENTAL_ACHIEVEMENT_LIST, GameStatType::ITEMS_SOLD_FAKE_IDENTIFIED},
        {m_ITEM_BOUGHT_FAKE_IDENTIFIED_INCREMENTAL_ACHIEVEMENT_LIST,
         GameStatType::ITEMS_BOUGHT_FAKE_IDENTIFIED},
    };
    for (const Incremental& incremental : incrementals) {
        const int total = stats.GetStats(incremental.statistic).WeeklyTotal();
        // Without progress this week there are no steps to send.
        if (total <= 0)
            continue;
        // Every id in the list gets the full total: 12 customers add 12 steps to each customer
        // achievement.
        for (std::string_view id : incremental.list)
            Increment(game, id, total);
    }
}

void AchievementService::UpdateEndGameAchievements(data::Game& game, data::WinCondition winCondition) {
    struct WinAchievement {
        data::WinCondition condition;
        std::string_view id;
    };
    constexpr WinAchievement wins[] = {
        {data::WinCondition::CASH, G::achievement_i_am_going_to_be_president},
        {data::WinCondition::LEVEL, G::achievement_the_best_grand_master},
        {data::WinCondition::DAYS, G::achievement_the_end_of_the_world},
    };
    // Checked before the gate, so a condition without an achievement throws even when signed out
    // or in infinite mode.
    if (std::none_of(std::begin(wins), std::end(wins),
                     [winCondition](const auto& w) { return w.condition == winCondition; }))
        throw std::invalid_argument("No end game achievement for winCondition: " +
                                    data::EnumToString(winCondition));
    if (!AreAchievementsToBeUnlocked(game.InfiniteMode()))
        return;
    ApplyConfirmedUnlocks(game);
    // The matching achievement is unlocked and the others are only revealed: a CASH win unlocks
    // the cash one and reveals those for LEVEL and DAYS.
    for (const WinAchievement& win : wins)
        Unlock(game, win.id, win.condition != winCondition);
    // One step for each game won.
    for (std::string_view id : WIN_GAME_INCREMENTAL_ACHIEVEMENT_LIST)
        Increment(game, id, 1);
}

void AchievementService::ApplyConfirmedUnlocks(data::Game& game) {
    std::vector<std::string> arrived;
    {
        // The lock covers only the swap, which leaves the shared list empty; callbacks needn't
        // wait while the game's list is merged.
        std::lock_guard lock(confirmedMutex);
        arrived = std::exchange(confirmed, {});
    }
    if (arrived.empty())
        return;
    // Works on a copy that is set back at the end. The search also sees ids added in this loop, so
    // a duplicate among the arrivals is dropped.
    auto unlocked = game.UnlockedAchievementList();
    for (std::string& id : arrived)
        if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end())
            unlocked.push_back(std::move(id));
    game.SetUnlockedAchievementList(std::move(unlocked));
}

// Sends progress 0 to reveal or 100 to unlock. The game is not changed here; an unlock enters its
// list only after the service confirms it and a later update applies it.
void AchievementService::Unlock(const data::Game& game, std::string_view achievementId, bool reveal) {
    if (Listed(game, achievementId))
        return;
    // An owned string, copied into the callback, because the answer may come after this call has
    // returned.
    const std::string id(achievementId);
    GamesService::Current()->ReportProgress(
        GPGSIds::ServiceIdentifier(id), reveal ? 0.0 : 100.0, [id, reveal](bool success) {
            if (!success) {
                data::Log::Warning(std::string("Failed to ") + (reveal ? "reveal " : "unlock ") + id);
                return;
            }
            // A reveal stops here: listing it as unlocked would make Unlock skip the real unlock
            // later.
            if (reveal) {
                data::Log::Info("Revealed " + id);
                return;
            }
            data::Log::Info("Unlocked " + id);
            // The callback queues the id instead of changing the game, since it may run outside
            // the main thread.
            std::lock_guard lock(confirmedMutex);
            confirmed.push_back(id);
        });
}

// Steps are added to what the service already holds. Success is only logged and the id is not
// queued, because an increment need not complete the achievement.
void AchievementService::Increment(const data::Game& game, std::string_view achievementId, int steps) {
    if (Listed(game, achievementId))
        return;
    const std::string id(achievementId);
    GamesService::Current()->IncrementAchievement(
        GPGSIds::ServiceIdentifier(id), steps, [id, steps](bool success) {
            if (success)
                data::Log::Info("Incremental achievement " + id + " incremented by " + std::to_string(steps));
            else
                data::Log::Warning("Failed to increment " + id);
        });
}

}  // namespace korv::services
