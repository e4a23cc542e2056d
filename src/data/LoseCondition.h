#pragma once

#include "data/Enum.h"

namespace korv::data {

/// How a game was lost; only CASH comes out of the lose test, the others keep their descriptions.
#define KORV_LOSE_CONDITION(X) X(CASH, 0) X(SHOP_CLOSED, 1) X(TAKEN_BY_MAFIA, 2) X(PRISON, 3)
KORV_ENUM(LoseCondition, KORV_LOSE_CONDITION)
#undef KORV_LOSE_CONDITION

}  // namespace korv::data
