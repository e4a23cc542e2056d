#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/EncounterOutcome.h"
#include "data/Game.h"
#include "data/WinCondition.h"
#include "services/GPGSIds.h"

namespace korv::services {

/// The achievements that the running game has reached, posted to the games service at the day
/// cycle's fixed points: completion and encounter achievements at each day's end, incremental
/// ones from the week's figures, the win's own at a win. Nothing is posted while signed out or in
/// endless mode. An unlock that the service confirms reaches the game record's unlocked list on
/// the main thread (ApplyConfirmedUnlocks), so each game unlocks an achievement once.
class AchievementService {
public:
    using G = GPGSIds;
    static constexpr std::array DAYS_COMPLETION_ACHIEVEMENT_LIST = {G::achievement_all_in_a_weeks_work,
                                                                    G::achievement_one_month_in_office,
                                                                    G::achievement_one_year_in_office};
    static constexpr std::array EARNINGS_COMPLETION_ACHIEVEMENT_LIST = {G::achievement_its_over_nine_thousand,
                                                                        G::achievement_one_hundred,
                                                                        G::achievement_one_million_dollars};
    static constexpr std::array LEVEL_COMPLETION_ACHIEVEMENT_LIST = {
        G::achievement_first_time_dealer, G::achievement_streetwise_dealer, G::achievement_sensei_dealer,
        G::achievement_natural_born_dealer};
    static constexpr std::array REPUTATION_COMPLETION_ACHIEVEMENT_LIST = {G::achievement_smooth_criminal,
                                                                          G::achievement_lawful_good};
    static constexpr std::array SHOP_COMPLETION_ACHIEVEMENT_LIST = {
        G::achievement_one_does_not_simply_buy_the_white_house, G::achievement_outta_here};
    static constexpr std::array m_ITEM_SOLD_MAX_PRICE_COMPLETION_ACHIEVEMENT_LIST = {
        G::achievement_would_you_like_it_gift_wrapped, G::achievement_now_we_are_talking,
        G::achievement_i_will_accept_your_golden_credit_card};
    static constexpr std::array m_ITEM_BOUGHT_MAX_PRICE_COMPLETION_ACHIEVEMENT_LIST = {
        G::achievement_ill_get_your_money_wait_here, G::achievement_ill_get_your_wheelbarrow_full_of_money,
        G::achievement_which_one_of_these_is_the_most_expensive};
    static constexpr std::array ENCOUNTER_COMPLETION_ACHIEVEMENT_LIST = {
        G::achievement_lawyer_up,
        G::achievement_am_i_really_safe,
        G::achievement_i_wont_let_them_flow_in_the_market,
        G::achievement_things_are_getting_bad,
        G::achievement_definitively_in_prison,
        G::achievement_not_so_definitively_in_prison,
        G::achievement_let_me_handle_them,
        G::achievement_family_protection,
        G::achievement_first_bet_won,
        G::achievement_sentry_gunner,
        G::achievement_randowned,
        G::achievement_latest_crime_preventing_technology};
    static constexpr std::array CUSTOMERS_INCREMENTAL_ACHIEVEMENT_LIST = {
        G::achievement_how_can_i_help_you, G::achievement_now_serving_number_100,
        G::achievement_you_are_the_thousandth_customer, G::achievement_a_never_ending_queue};
    static constexpr std::array m_ITEM_SOLD_FAKE_IDENTIFIED_INCREMENTAL_ACHIEVEMENT_LIST = {
        G::achievement_100_guaranteed, G::achievement_genuine_fake_items};
    static constexpr std::array m_ITEM_BOUGHT_FAKE_IDENTIFIED_INCREMENTAL_ACHIEVEMENT_LIST = {
        G::achievement_seems_legit, G::achievement_looks_definitely_legit};
    static constexpr std::array WIN_GAME_INCREMENTAL_ACHIEVEMENT_LIST = {G::achievement_three_times_in_a_row,
                                                                         G::achievement_five_of_a_kind};

    /// The gate: a games-service manager, a signed-in player, and not endless mode.
    static bool AreAchievementsToBeUnlocked(bool infiniteMode);
    /// The completion and encounter achievements reached by the game.
    static void UpdateDailyAchievements(data::Game& game, bool infiniteMode);
    /// The incremental achievements, advanced by the week's figures.
    static void UpdateWeeklyAchievements(data::Game& game, bool infiniteMode);
    /// The win's own achievement unlocked, the other two revealed, one more game won. Throws
    /// std::invalid_argument for a condition outside the three.
    static void UpdateEndGameAchievements(data::Game& game, data::WinCondition winCondition);

    /// Adds the unlocks that the service confirmed since the last call to the game's list, once
    /// each. Main thread only.
    static void ApplyConfirmedUnlocks(data::Game& game);

    /// The threshold of a completion achievement. Throws std::invalid_argument for any other.
    static int GetThresholdValue(std::string_view achievementId);
    /// The outcome of an encounter achievement. Throws std::invalid_argument for any other.
    static data::EncounterOutcome GetEncounterOutcome(std::string_view achievementId);

private:
    static void Unlock(const data::Game& game, std::string_view achievementId, bool reveal);
    static void Increment(const data::Game& game, std::string_view achievementId, int steps);
};

}  // namespace korv::services
