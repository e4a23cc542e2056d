/*
 * Derives the starting money and item count from the level's number, both falling as it rises:
 * HARD (3) gives 3000 and 3 items.
 */
#include "data/DifficultyLevelMethods.h"

namespace korv::data {

int DifficultyLevelMethods::getStartingMoney(DifficultyLevel level) {
    if (!EnumIsDefined<DifficultyLevel>(static_cast<int>(level)))
        return 0;
    return 6000 - 1000 * static_cast<int>(level);
}

int DifficultyLevelMethods::getStartingNumberOfItems(DifficultyLevel level) {
    if (!EnumIsDefined<DifficultyLevel>(static_cast<int>(level)))
        return 0;
    return 6 - static_cast<int>(level);
}

}  // namespace korv::data
