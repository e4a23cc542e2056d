/*
 * Gives every achievement and leaderboard one constant, whose text is the same as its own name.
 * AchievementService groups most of the achievements into lists and looks up thresholds and
 * encounter outcomes by these texts. ServiceIdentifier turns a text into what the service expects,
 * so the platform's prefix never belongs in a constant. Because the game record keeps the plain
 * texts, changing a value would stop it from matching the unlocks already recorded.
 */
#pragma once

#include <string>
#include <string_view>

namespace korv::services {

/// The achievements and leaderboards as the game knows them. The game's identifiers are kept in
/// the game record; the service's identifier of each is made by ServiceIdentifier alone, the same
/// for unlocks, increments and scores.
struct GPGSIds {
    // clang-format off
    static constexpr std::string_view achievement_all_in_a_weeks_work = "achievement_all_in_a_weeks_work";
    // With the one above and the one below, this makes up the days list of AchievementService.
    static constexpr std::string_view achievement_one_month_in_office = "achievement_one_month_in_office";
    static constexpr std::string_view achievement_one_year_in_office = "achievement_one_year_in_office";
    // First of the three in the earnings list. As completion achievements they have a threshold in
    // GetThresholdValue, which throws for an identifier that it does not know.
    static constexpr std::string_view achievement_its_over_nine_thousand = "achievement_its_over_nine_thousand";
    static constexpr std::string_view achievement_one_hundred = "achievement_one_hundred";
    static constexpr std::string_view achievement_one_million_dollars = "achievement_one_million_dollars";
    // First of the four in the level list.
    static constexpr std::string_view achievement_first_time_dealer = "achievement_first_time_dealer";
    static constexpr std::string_view achievement_streetwise_dealer = "achievement_streetwise_dealer";
    static constexpr std::string_view achievement_sensei_dealer = "achievement_sensei_dealer";
    static constexpr std::string_view achievement_natural_born_dealer = "achievement_natural_born_dealer";
    // The two of the reputation list.
    static constexpr std::string_view achievement_smooth_criminal = "achievement_smooth_criminal";
    static constexpr std::string_view achievement_lawful_good = "achievement_lawful_good";
    // The two of the shop list.
    static constexpr std::string_view achievement_one_does_not_simply_buy_the_white_house = "achievement_one_does_not_simply_buy_the_white_house";
    static constexpr std::string_view achievement_outta_here = "achievement_outta_here";
    // First of three for the highest price of a sold item; the three after them are for a bought
    // item.
    static constexpr std::string_view achievement_would_you_like_it_gift_wrapped = "achievement_would_you_like_it_gift_wrapped";
    static constexpr std::string_view achievement_now_we_are_talking = "achievement_now_we_are_talking";
    static constexpr std::string_view achievement_i_will_accept_your_golden_credit_card = "achievement_i_will_accept_your_golden_credit_card";
    static constexpr std::string_view achievement_ill_get_your_money_wait_here = "achievement_ill_get_your_money_wait_here";
    static constexpr std::string_view achievement_ill_get_your_wheelbarrow_full_of_money = "achievement_ill_get_your_wheelbarrow_full_of_money";
    static constexpr std::string_view achievement_which_one_of_these_is_the_most_expensive = "achievement_which_one_of_these_is_the_most_expensive";
    // First of the twelve encounter achievements, down to the crime-preventing technology one.
    // GetEncounterOutcome ties each to an outcome and throws for identifiers outside this group,
    // so a new one needs an entry both there and in the list.
    static constexpr std::string_view achievement_lawyer_up = "achievement_lawyer_up";
    static constexpr std::string_view achievement_am_i_really_safe = "achievement_am_i_really_safe";
    static constexpr std::string_view achievement_i_wont_let_them_flow_in_the_market = "achievement_i_wont_let_them_flow_in_the_market";
    static constexpr std::string_view achievement_things_are_getting_bad = "achievement_things_are_getting_bad";
    static constexpr std::string_view achievement_definitively_in_prison = "achievement_definitively_in_prison";
    static constexpr std::string_view achievement_not_so_definitively_in_prison = "achievement_not_so_definitively_in_prison";
    static constexpr std::string_view achievement_let_me_handle_them = "achievement_let_me_handle_them";
    static constexpr std::string_view achievement_family_protection = "achievement_family_protection";
    static constexpr std::string_view achievement_first_bet_won = "achievement_first_bet_won";
    static constexpr std::string_view achievement_sentry_gunner = "achievement_sentry_gunner";
    static constexpr std::string_view achievement_randowned = "achievement_randowned";
    static constexpr std::string_view achievement_latest_crime_preventing_technology = "achievement_latest_crime_preventing_technology";
    // From here to the five-of-a-kind one the achievements are incremental: they advance by a
    // number of steps instead of being unlocked at a threshold. The first four form the customers
    // list.
    static constexpr std::string_view achievement_how_can_i_help_you = "achievement_how_can_i_help_you";
    static constexpr std::string_view achievement_now_serving_number_100 = "achievement_now_serving_number_100";
    static constexpr std::string_view achievement_you_are_the_thousandth_customer = "achievement_you_are_the_thousandth_customer";
    static constexpr std::string_view achievement_a_never_ending_queue = "achievement_a_never_ending_queue";
    // The two for fakes identified among sold items; the next two are for bought items.
    static constexpr std::string_view achievement_100_guaranteed = "achievement_100_guaranteed";
    static constexpr std::string_view achievement_genuine_fake_items = "achievement_genuine_fake_items";
    static constexpr std::string_view achievement_seems_legit = "achievement_seems_legit";
    static constexpr std::string_view achievement_looks_definitely_legit = "achievement_looks_definitely_legit";
    // The two that advance with games won.
    static constexpr std::string_view achievement_three_times_in_a_row = "achievement_three_times_in_a_row";
    static constexpr std::string_view achievement_five_of_a_kind = "achievement_five_of_a_kind";
    // This and the next two are in none of AchievementService's lists, so a loop over those lists
    // does not reach them.
    static constexpr std::string_view achievement_i_am_going_to_be_president = "achievement_i_am_going_to_be_president";
    static constexpr std::string_view achievement_the_best_grand_master = "achievement_the_best_grand_master";
    static constexpr std::string_view achievement_the_end_of_the_world = "achievement_the_end_of_the_world";

    // Leaderboards take the same path through ServiceIdentifier as achievements: on the iPhone
    // leaderboard_top_grossing_item becomes grp.leaderboard_top_grossing_item. The double
    // underscores are part of the text and must be kept.
    static constexpr std::string_view leaderboard_top_grossing_dealers__first_4_weeks = "leaderboard_top_grossing_dealers__first_4_weeks";
    static constexpr std::string_view leaderboard_top_grossing_dealers__first_16_weeks = "leaderboard_top_grossing_dealers__first_16_weeks";
    // This text is also the beginning of the two above, so identifiers must be compared whole, not
    // by prefix.
    static constexpr std::string_view leaderboard_top_grossing_dealers = "leaderboard_top_grossing_dealers";
    static constexpr std::string_view leaderboard_top_grossing_item = "leaderboard_top_grossing_item";
    // The two boards for the quickest win differ only in their ending, days or time_played, so a
    // score must go to the one that matches its unit.
    static constexpr std::string_view leaderboard_top_quickest_dealers_to_win__days = "leaderboard_top_quickest_dealers_to_win__days";
    static constexpr std::string_view leaderboard_top_quickest_dealers_to_win__time_played = "leaderboard_top_quickest_dealers_to_win__time_played";
    // clang-format on

    /// The iPhone's service keeps its identifiers in a group.
    static constexpr std::string_view IPHONE_GROUP_PREFIX = "grp.";

    /// The service's identifier of a game identifier on the running platform.
    static std::string ServiceIdentifier(std::string_view gameIdentifier);
};

}  // namespace korv::services
