/*
 * Drives GameStats through its public calls and reads the results back as daily, weekly and game
 * totals per counter. A test starts from an empty GameStats, records payments, deals, events or
 * tasks, then asks GetStats for the counters it expects to have moved. Asking creates a counter
 * that is not there yet, at zero, so expecting 0 also works for one nothing has touched. The two
 * list helpers stand on either side of VisitFields: one copies out what the dictionary holds, the
 * other puts lists in, from which the dictionary is rebuilt.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/GameStats.h"

using namespace korv::data;
using enum GameStatType;

namespace {

int Daily(GameStats& stats, GameStatType type) {
    return stats.GetStats(type).DailyTotal();
}

// Records what a visitor is shown, as the save's writer would see it.
struct ListRecorder {
    std::vector<GameStatType> keys;
    std::vector<GameStatValues> values;
    // The element type selects the overload, so keys and values cannot be swapped; the name is
    // checked on top of that.
    void operator()(const char* name, const std::vector<GameStatType>& k) {
        EXPECT_STREQ(name, "keys");
        keys = k;
    }
    void operator()(const char* name, const std::vector<GameStatValues>& v) {
        EXPECT_STREQ(name, "values");
        values = v;
    }
};

// Replaces the lists, as the save's reader would.
struct ListReader {
    std::vector<GameStatType> keys;
    std::vector<GameStatValues> values;
    // The non-const reference is what lets the assignment reach the lists the dictionary is
    // rebuilt from.
    void operator()(const char*, std::vector<GameStatType>& k) { k = keys; }
    void operator()(const char*, std::vector<GameStatValues>& v) { v = values; }
};

}  // namespace

TEST(GameStatsTest, AStatisticEntersTheDictionaryWhenFirstAskedFor) {
    GameStats stats;
    EXPECT_TRUE(stats.Stats().empty());
    EXPECT_EQ(stats.GetStats(DEALS).GameTotal(), 0);
    stats.Earn(100);
    ListRecorder recorder;
    stats.Stats().VisitFields(recorder);
    // Keys come out in order of first use: GetStats adds DEALS, then Earn(100) adds EARNINGS
    // followed by BALANCE. Values run parallel to keys, so index 1 is EARNINGS.
    EXPECT_EQ(recorder.keys, (std::vector<GameStatType>{DEALS, EARNINGS, BALANCE}));
    EXPECT_EQ(recorder.values[1].GameTotal(), 100);
}

TEST(GameStatsTest, PaymentsAndEarningsMoveTheBalanceBothWays) {
    GameStats stats;
    stats.Pay(300);
    stats.Earn(100);
    // 0 - 300 + 100 = -200: the balance may fall below zero, while expenses and earnings keep
    // separate sums.
    EXPECT_EQ(Daily(stats, BALANCE), -200);
    EXPECT_EQ(Daily(stats, EXPENSES), 300);
    EXPECT_EQ(Daily(stats, EARNINGS), 100);
}

TEST(GameStatsTest, MaximumPriceStartsAgainAfterTheDailyReset) {
    GameStats stats;
    stats.IncrementItemsSold(8000, Rarity::EPIC, false, true);
    stats.IncrementItemsSold(5000, Rarity::COMMON, true, false);
    // This reference is read again after a later sale and both resets, so the counter has to stay
    // in place while the dictionary is used.
    GameStatValues& max = stats.GetStats(ITEMS_SOLD_MAX_PRICE);
    EXPECT_EQ(max.DailyTotal(), 8000);
    EXPECT_EQ(max.WeeklyTotal(), 8000);
    EXPECT_EQ(max.GameTotal(), 8000);
    stats.ResetDailyStats();
    stats.IncrementItemsSold(3000, Rarity::MYTHIC, false, true);
    // The daily reset left 0, so 3000 becomes the day's maximum; the week still compares against
    // 8000 and keeps it.
    EXPECT_EQ(max.DailyTotal(), 3000);
    EXPECT_EQ(max.WeeklyTotal(), 8000);
    stats.ResetWeeklyStats();
    EXPECT_EQ(max.WeeklyTotal(), 0);
    EXPECT_EQ(max.GameTotal(), 8000);
}

TEST(GameStatsTest, ADealCountsItsCountersOnce) {
    struct Case {
        bool sold;
        Rarity rarity;
        bool fake;
        bool served;
        std::vector<std::pair<GameStatType, int>> expected;
    };
    // A rarity moves its own counter and no neighbour: the legendary sale leaves ITEMS_SOLD_RARE
    // at 0, and the uncommon purchase leaves ITEMS_BOUGHT_RARE at 0. CUSTOMERS follows the last
    // flag, so the unserved purchase counts as a deal but not as a customer.
    const Case cases[] = {
        {true,
         Rarity::LEGENDARY,
         true,
         true,
         {{ITEMS_SOLD, 1},
          {ITEMS_SOLD_EARNINGS, 700},
          {ITEMS_SOLD_FAKE_IDENTIFIED, 1},
          {ITEMS_SOLD_LEGENDARY, 1},
          {DEALS, 1},
          {CUSTOMERS, 1},
          {ITEMS_SOLD_RARE, 0},
          {ITEMS_BOUGHT, 0}}},
        {false,
         Rarity::UNCOMMON,
         false,
         false,
         {{ITEMS_BOUGHT, 1},
          {ITEMS_BOUGHT_EXPENSES, 700},
          {ITEMS_BOUGHT_MAX_PRICE, 700},
          {ITEMS_BOUGHT_FAKE_IDENTIFIED, 0},
          {ITEMS_BOUGHT_RARE, 0},
          {DEALS, 1},
          {CUSTOMERS, 0}}},
        {false,
         Rarity::RARE,
         false,
         true,
         {{ITEMS_BOUGHT_RARE, 1}, {ITEMS_BOUGHT_MYTHIC, 0}, {CUSTOMERS, 1}}},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps one deal's counts out of the next.
        GameStats stats;
        if (c.sold)
            stats.IncrementItemsSold(700, c.rarity, c.fake, c.served);
        else
            stats.IncrementItemsBought(700, c.rarity, c.fake, c.served);
        for (auto [type, count] : c.expected)
            EXPECT_EQ(Daily(stats, type), count) << EnumName(type);
    }
}

TEST(GameStatsTest, EventsAndTasksCountOnTheirOwnCounters) {
    GameStats stats;
    // The first flag picks direct or journal events, the second positive or negative ones.
    stats.IncrementEvents(true, false);
    stats.IncrementEvents(false, true);
    EXPECT_EQ(Daily(stats, DIRECT_EVENTS), 1);
    EXPECT_EQ(Daily(stats, DIRECT_EVENTS_NEGATIVE), 1);
    EXPECT_EQ(Daily(stats, JOURNAL_EVENTS_POSITIVE), 1);
    EXPECT_EQ(Daily(stats, JOURNAL_EVENTS_NEGATIVE), 0);

    stats.IncrementEmployeeCompletedTask(EmployeeType::BRAINWASHER);
    stats.IncrementEmployeeCompletedTask(EmployeeType::FORGER);
    EXPECT_EQ(Daily(stats, BRAINWASHER_TASKS_COMPLED), 1);
    EXPECT_EQ(Daily(stats, FORGER_TASKS_COMPLETED), 1);
    // FAIL returns from the test instead of throwing, so the catch block cannot swallow it.
    try {
        stats.IncrementEmployeeCompletedTask(EmployeeType::ANALYST);
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "EmployeeType ANALYST not handled in IncrementEmployeeCompletedTask");
    }
}

TEST(GameStatsTest, SavedListsRebuildTheDictionaryOrRefuseADamagedOne) {
    GameStatValues ten;
    ten.SetGameTotal(10);
    GameStats stats;
    ListReader reader{{NO_DEALS, EARNINGS}, {ten, GameStatValues{}}};
    stats.Stats().VisitFields(reader);
    EXPECT_EQ(stats.GetStats(NO_DEALS).GameTotal(), 10);
    // NO_DEALS was found among the rebuilt entries, so asking for it added nothing and the size
    // stays 2.
    EXPECT_EQ(stats.Stats().size(), 2u);

    ListReader uneven{{NO_DEALS, EARNINGS, DEALS}, {ten, ten}};
    try {
        stats.Stats().VisitFields(uneven);
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "there are 3 keys and 2 values after deserialization. Make sure that both key and value types "
            "are serializable.");
    }
    // The lengths match here, so it is the repeated key itself that has to be refused.
    ListReader repeated{{DEALS, DEALS}, {ten, ten}};
    EXPECT_THROW(stats.Stats().VisitFields(repeated), std::invalid_argument);
}
