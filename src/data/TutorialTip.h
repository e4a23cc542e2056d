#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The tutorial tips; each has its own hide flag among the player's preferences.
// clang-format off
#define KORV_TUTORIAL_TIP(X)  \
    X(START_DAY, 0)           \
    X(MAIN_GAME, 1)           \
    X(EMPLOYEES, 2)           \
    X(INVENTORY, 3)           \
    X(PG_DETAILS, 4)          \
    X(EVENTS, 5)              \
    X(SELL_FAKE, 6)           \
    X(LETS_DEAL, 7)           \
    X(END_DAY, 8)             \
    X(RECURRENT, 9)           \
    X(INFINITE_MODE, 10)      \
    X(LOCK_ITEM, 11)
// clang-format on
KORV_ENUM(TutorialTip, KORV_TUTORIAL_TIP)

}  // namespace korv::data
