#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The game's counters. Values never move: new counters go at the end (MYTHIC and FORGER came late).
// clang-format off
#define KORV_GAME_STAT_TYPE(X)           \
    X(EARNINGS, 0)                       \
    X(EXPENSES, 1)                       \
    X(BALANCE, 2)                        \
    X(ITEMS_SOLD, 3)                     \
    X(ITEMS_SOLD_FAKE_IDENTIFIED, 4)     \
    X(ITEMS_SOLD_EARNINGS, 5)            \
    X(ITEMS_SOLD_MAX_PRICE, 6)           \
    X(ITEMS_SOLD_RARE, 7)                \
    X(ITEMS_SOLD_EPIC, 8)                \
    X(ITEMS_SOLD_LEGENDARY, 9)           \
    X(ITEMS_BOUGHT, 10)                  \
    X(ITEMS_BOUGHT_FAKE_IDENTIFIED, 11)  \
    X(ITEMS_BOUGHT_EXPENSES, 12)         \
    X(ITEMS_BOUGHT_MAX_PRICE, 13)        \
    X(ITEMS_BOUGHT_RARE, 14)             \
    X(ITEMS_BOUGHT_EPIC, 15)             \
    X(ITEMS_BOUGHT_LEGENDARY, 16)        \
    X(TOTAL_PEOPLE, 17)                  \
    X(CUSTOMERS, 18)                     \
    X(DEALS, 19)                         \
    X(NO_DEALS, 20)                      \
    X(RESTORER_TASKS_COMPLETED, 21)      \
    X(EXPERT_TASKS_COMPLETED, 22)        \
    X(BRAINWASHER_TASKS_COMPLED, 23)     \
    X(DIRECT_EVENTS, 24)                 \
    X(DIRECT_EVENTS_POSITIVE, 25)        \
    X(DIRECT_EVENTS_NEGATIVE, 26)        \
    X(JOURNAL_EVENTS, 27)                \
    X(JOURNAL_EVENTS_POSITIVE, 28)       \
    X(JOURNAL_EVENTS_NEGATIVE, 29)       \
    X(ITEMS_SOLD_MYTHIC, 30)             \
    X(ITEMS_BOUGHT_MYTHIC, 31)           \
    X(FORGER_TASKS_COMPLETED, 32)
// clang-format on
KORV_ENUM(GameStatType, KORV_GAME_STAT_TYPE)

}  // namespace korv::data
