#pragma once

#include <cstdint>
#include <string>

#include "data/EmployeeType.h"
#include "data/GameStatType.h"
#include "data/GameStatValues.h"
#include "data/Rarity.h"
#include "data/SerializableDictionary.h"

namespace korv::data {

using GameStatSerializableDictionary = SerializableDictionary<GameStatType, GameStatValues>;

/// The game's counters. A statistic enters the dictionary the first time it is asked for, so the
/// dictionary holds the statistics ever touched, in the order they were first touched.
class GameStats {
public:
    const GameStatSerializableDictionary& Stats() const { return stats; }
    GameStatSerializableDictionary& Stats() { return stats; }
    void SetStats(GameStatSerializableDictionary v) { stats = std::move(v); }

    /// The values of a statistic, made with zero totals when missing.
    GameStatValues& GetStats(GameStatType type) { return stats.GetOrAdd(type); }

    /// The daily (or weekly) total of every statistic becomes 0, maxima included.
    void ResetDailyStats();
    void ResetWeeklyStats();

    void Pay(std::int64_t amount);
    void Earn(std::int64_t amount);
    void IncrementItemsSold(int price, Rarity rarity, bool identifiedAsFake, bool customerServed);
    void IncrementItemsBought(int price, Rarity rarity, bool identifiedAsFake, bool customerServed);
    void IncrementCustomers() { GetStats(GameStatType::CUSTOMERS).Increase(1); }
    void IncrementDeals() { GetStats(GameStatType::DEALS).Increase(1); }
    void IncrementNoDeals() { GetStats(GameStatType::NO_DEALS).Increase(1); }
    void IncrementPeople(int count) { GetStats(GameStatType::TOTAL_PEOPLE).Increase(count); }
    /// Counts a finished task of an expert, restorer, brainwasher or forger; any other type raises.
    void IncrementEmployeeCompletedTask(EmployeeType type);
    void IncrementEvents(bool inWindow, bool positive);

    std::string ToString() const;

    template <class V>
    void VisitFields(V&& v) {
        v("stats", stats);
    }
    template <class V>
    void VisitFields(V&& v) const {
        v("stats", stats);
    }

    bool operator==(const GameStats&) const = default;

private:
    struct DealCounters {
        GameStatType count, fakeIdentified, money, maxPrice, rare, epic, legendary, mythic;
    };
    void IncrementDeal(const DealCounters& counters, int price, Rarity rarity, bool identifiedAsFake,
                       bool customerServed);

    GameStatSerializableDictionary stats;
};

}  // namespace korv::data
