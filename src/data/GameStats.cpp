/*
 * Routes each game happening to the counters it touches, fetching every one through GetStats,
 * which creates it with zero totals when missing. Sales and purchases share one routine that is
 * handed a different set of counters for each. Item deals do not touch EARNINGS, EXPENSES or
 * BALANCE, which move through Pay and Earn, so a caller has to record the cash movement
 * separately.
 */
#include "data/GameStats.h"

#include <stdexcept>

#include "data/DebugText.h"

namespace korv::data {

void GameStats::ResetDailyStats() {
    for (auto& entry : stats)
        entry.second.ResetDaily();
}

// Daily totals are left alone, so the end of a week needs both resets.
void GameStats::ResetWeeklyStats() {
    for (auto& entry : stats)
        entry.second.ResetWeekly();
}

void GameStats::Pay(std::int64_t amount) {
    GetStats(GameStatType::EXPENSES).Increase(amount);
    // The balance is kept as its own counter: after Earn(500), Pay(200) leaves EXPENSES at 200 and
    // BALANCE at 300.
    GetStats(GameStatType::BALANCE).Increase(-amount);
}

void GameStats::Earn(std::int64_t amount) {
    GetStats(GameStatType::EARNINGS).Increase(amount);
    GetStats(GameStatType::BALANCE).Increase(amount);
}

void GameStats::IncrementItemsSold(int price, Rarity rarity, bool identifiedAsFake, bool customerServed) {
    using enum GameStatType;
    // The list is matched to DealCounters by position, and all its fields have the same type, so a
    // swapped pair would compile and count into the wrong statistic.
    IncrementDeal({ITEMS_SOLD, ITEMS_SOLD_FAKE_IDENTIFIED, ITEMS_SOLD_EARNINGS, ITEMS_SOLD_MAX_PRICE,
                   ITEMS_SOLD_RARE, ITEMS_SOLD_EPIC, ITEMS_SOLD_LEGENDARY, ITEMS_SOLD_MYTHIC},
                  price, rarity, identifiedAsFake, customerServed);
}

void GameStats::IncrementItemsBought(int price, Rarity rarity, bool identifiedAsFake, bool customerServed) {
    using enum GameStatType;
    IncrementDeal({ITEMS_BOUGHT, ITEMS_BOUGHT_FAKE_IDENTIFIED, ITEMS_BOUGHT_EXPENSES, ITEMS_BOUGHT_MAX_PRICE,
                   ITEMS_BOUGHT_RARE, ITEMS_BOUGHT_EPIC, ITEMS_BOUGHT_LEGENDARY, ITEMS_BOUGHT_MYTHIC},
                  price, rarity, identifiedAsFake, customerServed);
}

void GameStats::IncrementDeal(const DealCounters& counters, int price, Rarity rarity, bool identifiedAsFake,
                              bool customerServed) {
    GetStats(counters.count).Increase(1);
    GetStats(counters.money).Increase(price);
    // Here the totals hold the highest price, not a sum: deals at 300 and then 200 leave 300,
    // while the money counter reaches 500.
    GetStats(counters.maxPrice).CheckAndIncrementMaximumValue(price);
    if (identifiedAsFake)
        GetStats(counters.fakeIdentified).Increase(1);
    switch (rarity) {
        case Rarity::RARE:
            GetStats(counters.rare).Increase(1);
            break;
        case Rarity::EPIC:
            GetStats(counters.epic).Increase(1);
            break;
        case Rarity::LEGENDARY:
            GetStats(counters.legendary).Increase(1);
            break;
        case Rarity::MYTHIC:
            GetStats(counters.mythic).Increase(1);
            break;
        default:
            break;  // common and uncommon items have no counter of their own
    }
    IncrementDeals();
    // The deal above is counted either way; this flag only decides whether a customer is counted
    // with it.
    if (customerServed)
        IncrementCustomers();
}

void GameStats::IncrementEmployeeCompletedTask(EmployeeType type) {
    switch (type) {
        case EmployeeType::EXPERT:
            GetStats(GameStatType::EXPERT_TASKS_COMPLETED).Increase(1);
            return;
        case EmployeeType::RESTORER:
            GetStats(GameStatType::RESTORER_TASKS_COMPLETED).Increase(1);
            return;
        case EmployeeType::BRAINWASHER:
            GetStats(GameStatType::BRAINWASHER_TASKS_COMPLED).Increase(1);
            return;
        case EmployeeType::FORGER:
            GetStats(GameStatType::FORGER_TASKS_COMPLETED).Increase(1);
            return;
        default:
            break;
    }
    // Reached only by types without a counter, before any statistic has changed.
    throw std::invalid_argument("EmployeeType " + EnumToString(type) +
                                " not handled in IncrementEmployeeCompletedTask");
}

void GameStats::IncrementEvents(bool inWindow, bool positive) {
    using enum GameStatType;
    if (inWindow) {
        GetStats(DIRECT_EVENTS).Increase(1);
        // Every event enters its group's total and exactly one of the two halves, so positive plus
        // negative equals the total.
        GetStats(positive ? DIRECT_EVENTS_POSITIVE : DIRECT_EVENTS_NEGATIVE).Increase(1);
    } else {
        GetStats(JOURNAL_EVENTS).Increase(1);
        GetStats(positive ? JOURNAL_EVENTS_POSITIVE : JOURNAL_EVENTS_NEGATIVE).Increase(1);
    }
}

std::string GameStats::ToString() const {
    return DebugText("GameStats").Add("stats", stats).Str();
}

}  // namespace korv::data
