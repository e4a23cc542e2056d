#pragma once

#include "data/Enum.h"

namespace korv::data {

/// How a game was won.
#define KORV_WIN_CONDITION(X) X(CASH, 0) X(LEVEL, 1) X(DAYS, 2)
KORV_ENUM(WinCondition, KORV_WIN_CONDITION)
#undef KORV_WIN_CONDITION

}  // namespace korv::data
