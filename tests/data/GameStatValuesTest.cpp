/*
 * Checks that the daily, weekly and game totals saturate at the 32-bit limits instead of wrapping,
 * with one logged error for each capped total, and that raising to a maximum leaves higher totals
 * alone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/GameStatValues.h"
#include "data/Log.h"

using namespace korv::data;

namespace {

GameStatValues Totals(int daily, int weekly, int game) {
    GameStatValues values;
    values.SetDailyTotal(daily);
    values.SetWeeklyTotal(weekly);
    values.SetGameTotal(game);
    return values;
}

}  // namespace

TEST(GameStatValuesTest, IncreaseHoldsEachTotalInsideThe32BitRange) {
    struct Case {
        GameStatValues start;
        long long value;
        GameStatValues expected;
        std::vector<std::string> errors;
    };
    // Each total is capped separately: adding 10 takes 5 and 50 to 15 and 60, while INT_MAX - 7
    // stops at INT_MAX. Landing exactly on INT_MAX also logs an error, as the second case shows.
    // Errors are expected in the order daily, weekly, game.
    const Case cases[] = {
        {Totals(5, 50, INT_MAX - 7),
         10,
         Totals(15, 60, INT_MAX),
         {"Capping gameTotal stat to int.MaxValue!"}},
        {Totals(0, 0, INT_MAX - 1), 1, Totals(1, 1, INT_MAX), {"Capping gameTotal stat to int.MaxValue!"}},
        {Totals(INT_MAX, INT_MAX, INT_MAX),
         INT_MAX,
         Totals(INT_MAX, INT_MAX, INT_MAX),
         {"Capping dailyTotal stat to int.MaxValue!", "Capping weeklyTotal stat to int.MaxValue!",
          "Capping gameTotal stat to int.MaxValue!"}},
        {Totals(-100, -300, INT_MIN + 5),
         -10,
         Totals(-110, -310, INT_MIN),
         {"Capping gameTotal stat to int.MinValue!"}},
        {Totals(100, 100, 100), -300, Totals(-200, -200, -200), {}},
        {Totals(1, 2, 3),
         -(1LL << 40),
         Totals(INT_MIN, INT_MIN, INT_MIN),
         {"Capping dailyTotal stat to int.MinValue!", "Capping weeklyTotal stat to int.MinValue!",
          "Capping gameTotal stat to int.MinValue!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.ToString() + " + " + std::to_string(c.value));
        LogCapture log;
        GameStatValues values = c.start;
        values.Increase(c.value);
        EXPECT_EQ(values, c.expected) << values.ToString();
        auto lines = log.Lines();
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(lines.size(), c.errors.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].level, LogLevel::Error);
            EXPECT_EQ(lines[i].message, c.errors[i]);
        }
    }
}

TEST(GameStatValuesTest, MaximumOnlyRaisesTheTotalsBelowIt) {
    GameStatValues values = Totals(0, 8000, 12000);
    // 9000 replaces 0 and 8000 but not 12000. The resets then clear the daily and weekly totals
    // without touching the game total.
    values.CheckAndIncrementMaximumValue(9000);
    EXPECT_EQ(values, Totals(9000, 9000, 12000));
    values.ResetDaily();
    values.ResetWeekly();
    EXPECT_EQ(values, Totals(0, 0, 12000));
}
