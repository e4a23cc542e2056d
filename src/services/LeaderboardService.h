#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/GPGSIds.h"

namespace korv::services {

/// The scores posted to the games service: the earnings boards and the week's best sale at each
/// week's end, the quickest wins at a win. Nothing is posted while signed out, in endless mode or
/// under a test nickname, and no value of 0 or less.
class LeaderboardService {
public:
    using G = GPGSIds;
    static constexpr std::array EARNINGS_LEADERBOARDS_LIST = {
        G::leaderboard_top_grossing_dealers__first_4_weeks,
        G::leaderboard_top_grossing_dealers__first_16_weeks, G::leaderboard_top_grossing_dealers};

    /// The gate: a games-service manager, a signed-in player, not endless mode, not a test nickname.
    static bool AreLeaderboardsToBePosted(bool infiniteMode, const std::string& nickName);
    /// The game's earnings to each earnings board whose day limit the day has not passed; the
    /// week's best sale to its board.
    static void UpdateWeeklyLeaderboards(int day, bool infiniteMode, int earnings, int maxPriceItemSold,
                                         const std::string& nickName);
    /// The day of the win, and the played time in milliseconds (halves to even).
    static void UpdateWinGameLeaderboards(int day, float timePlayedInSeconds, bool infiniteMode,
                                          const std::string& nickName);

    /// The last day on which an earnings board takes scores. Throws std::invalid_argument for any
    /// other board.
    static int GetDayLimit(std::string_view leaderboardId);

private:
    static void PostScore(std::string_view leaderboardId, std::int64_t value);
};

}  // namespace korv::services
