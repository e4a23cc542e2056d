#pragma once

#include "data/Enum.h"

namespace korv::data {

// Stored as its number; 0 is no member and stands for the rarity of an absent row.
#define KORV_RARITY(X) X(COMMON, 1) X(UNCOMMON, 2) X(RARE, 3) X(EPIC, 4) X(LEGENDARY, 5) X(MYTHIC, 6)
KORV_ENUM(Rarity, KORV_RARITY)
#undef KORV_RARITY

}  // namespace korv::data
