/*
 * Keeps one statistic's day, week and game totals, either as running sums or as maxima, depending
 * on which method the caller uses.
 */
#include "data/GameStatValues.h"

#include <fmt/format.h>

#include <limits>

#include "data/DebugText.h"
#include "data/Log.h"

namespace korv::data {

namespace {

// Sums in 64 bits before narrowing: 2147483000 plus 1000 is held at 2147483647 instead of wrapping
// to a negative total.
void AddCapped(int& total, std::int64_t value, const char* totalName) {
    constexpr std::int64_t MAX = std::numeric_limits<int>::max();
    constexpr std::int64_t MIN = std::numeric_limits<int>::min();
    const std::int64_t sum = static_cast<std::int64_t>(total) + value;
    if (sum >= MAX) {
        total = static_cast<int>(MAX);
        Log::Error(fmt::format("Capping {} stat to int.MaxValue!", totalName));
    } else if (sum < MIN) {
        total = static_cast<int>(MIN);
        Log::Error(fmt::format("Capping {} stat to int.MinValue!", totalName));
    } else {
        total = static_cast<int>(sum);
    }
}

}  // namespace

void GameStatValues::Increase(std::int64_t value) {
    AddCapped(dailyTotal, value, "dailyTotal");
    AddCapped(weeklyTotal, value, "weeklyTotal");
    AddCapped(gameTotal, value, "gameTotal");
}

// Each total is compared on its own: with 0, 300 and 900, a value of 500 gives 500, 500 and 900.
void GameStatValues::CheckAndIncrementMaximumValue(int value) {
    if (dailyTotal < value)
        dailyTotal = value;
    if (weeklyTotal < value)
        weeklyTotal = value;
    if (gameTotal < value)
        gameTotal = value;
}

std::string GameStatValues::ToString() const {
    return DebugText("GameStatValues")
        .Add("dailyTotal", dailyTotal)
        .Add("weeklyTotal", weeklyTotal)
        .Add("gameTotal", gameTotal)
        .Str();
}

}  // namespace korv::data
