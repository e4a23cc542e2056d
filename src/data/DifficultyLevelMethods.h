#pragma once

#include "data/DifficultyLevel.h"

namespace korv::data {

/// What a new game starts with at each difficulty.
class DifficultyLevelMethods {
public:
    /// 6,000 - 1,000 * level (EASY 5,000); 0 for a value that is no level. A new game starts with
    /// twice this.
    static int getStartingMoney(DifficultyLevel level);
    /// 6 - level (EASY 5); 0 for a value that is no level.
    static int getStartingNumberOfItems(DifficultyLevel level);
};

}  // namespace korv::data
