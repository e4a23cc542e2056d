/*
 * Posts scores to the games service at a week's end and at a win. Both updates pass the same gate
 * first, then hand each value to PostScore, which drops values that are not positive and sends the
 * rest to the current service. The outcome of a post is only logged, so callers never learn of a
 * failure.
 */
#include "services/LeaderboardService.h"

#include <cmath>
#include <stdexcept>

#include "data/Log.h"
#include "data/Utils.h"
#include "services/GameServicesManager.h"
#include "services/GamesService.h"

namespace korv::services {

namespace {

struct DayLimit {
    std::string_view id;
    int lastDay;
};

// Last days in weeks of seven: 4 * 7 = 28 and 16 * 7 = 112; INT_MAX keeps the overall board open
// for good. Every board in EARNINGS_LEADERBOARDS_LIST needs a row here, or the weekly update
// throws.
constexpr DayLimit DAY_LIMITS[] = {
    {GPGSIds::leaderboard_top_grossing_dealers__first_4_weeks, 28},
    {GPGSIds::leaderboard_top_grossing_dealers__first_16_weeks, 112},
    {GPGSIds::leaderboard_top_grossing_dealers, INT_MAX},
};

}  // namespace

bool LeaderboardService::AreLeaderboardsToBePosted(bool infiniteMode, const std::string& nickName) {
    // No manager means no sign-in to rely on, so the answer is no rather than an error.
    const GameServicesManager* manager = GameServicesManager::Instance();
    if (!manager || !manager->Authenticated() || infiniteMode)
        return false;
    if (data::Utils::IsTestNickname(nickName)) {
        data::Log::Info("Test nick " + nickName + ", not posting leaderboards");
        return false;
    }
    return true;
}

int LeaderboardService::GetDayLimit(std::string_view leaderboardId) {
    for (const DayLimit& limit : DAY_LIMITS)
        if (limit.id == leaderboardId)
            return limit.lastDay;
    throw std::invalid_argument("No threshold value for leaderboard id: " + std::string(leaderboardId));
}

void LeaderboardService::UpdateWeeklyLeaderboards(int day, bool infiniteMode, int earnings,
                                                  int maxPriceItemSold, const std::string& nickName) {
    if (!AreLeaderboardsToBePosted(infiniteMode, nickName))
        return;
    // The limit day itself still counts: day 28 posts to all three boards, day 29 only to the
    // 16-week and overall ones.
    for (std::string_view board : EARNINGS_LEADERBOARDS_LIST)
        if (GetDayLimit(board) >= day)
            PostScore(board, earnings);
    // The best sale has no day limit, so it is posted in every week that passes the gate.
    PostScore(GPGSIds::leaderboard_top_grossing_item, maxPriceItemSold);
}

void LeaderboardService::UpdateWinGameLeaderboards(int day, float timePlayedInSeconds, bool infiniteMode,
                                                   const std::string& nickName) {
    if (!AreLeaderboardsToBePosted(infiniteMode, nickName))
        return;
    PostScore(GPGSIds::leaderboard_top_quickest_dealers_to_win__days, day);
    // The product is taken in single precision, as the played time is kept.
    const float milliseconds = std::nearbyint(timePlayedInSeconds * 1000.0f);
    // The value is already rounded to a whole number, so the cast cuts nothing off: 1.5 seconds
    // posts 1500.
    PostScore(GPGSIds::leaderboard_top_quickest_dealers_to_win__time_played,
              static_cast<std::int64_t>(milliseconds));
}

void LeaderboardService::PostScore(std::string_view leaderboardId, std::int64_t value) {
    // An owned copy, because the callback logs the name after this call has returned.
    const std::string board(leaderboardId);
    // A week without a sale or with negative earnings ends here, with a log line and no request.
    if (value <= 0) {
        data::Log::Info("Value " + std::to_string(value) + " not positive, not posting leaderboards");
        return;
    }
    GamesService::Current()->ReportScore(
        GPGSIds::ServiceIdentifier(board), value, [board, value](bool success) {
            if (success)
                data::Log::Info("Score " + std::to_string(value) + " posted in leaderboard " + board + " !");
            else
                data::Log::Warning("Failed to post score " + std::to_string(value) + " in leaderboard " +
                                   board);
        });
}

}  // namespace korv::services
