#pragma once

#include <cstdint>
#include <string>

#include "data/RecordFields.h"

namespace korv::data {

/// One statistic's totals of the current day, the current week and the whole game.
class GameStatValues : public RecordFields<GameStatValues> {
public:
    int DailyTotal() const { return dailyTotal; }
    void SetDailyTotal(int v) { dailyTotal = v; }
    int WeeklyTotal() const { return weeklyTotal; }
    void SetWeeklyTotal(int v) { weeklyTotal = v; }
    int GameTotal() const { return gameTotal; }
    void SetGameTotal(int v) { gameTotal = v; }

    /// Adds the value to each total. Each sum is held inside the 32-bit range, logging
    /// "Capping <total> stat to int.MaxValue!" (or int.MinValue) when it is held.
    void Increase(std::int64_t value);
    /// Each total below the value becomes the value.
    void CheckAndIncrementMaximumValue(int value);
    void ResetDaily() { dailyTotal = 0; }
    void ResetWeekly() { weeklyTotal = 0; }

    std::string ToString() const;

    bool operator==(const GameStatValues&) const = default;

private:
    friend RecordFields<GameStatValues>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("dailyTotal", self.dailyTotal);
        v("weeklyTotal", self.weeklyTotal);
        v("gameTotal", self.gameTotal);
    }

    int dailyTotal = 0;
    int weeklyTotal = 0;
    int gameTotal = 0;
};

}  // namespace korv::data
