#pragma once

#include "data/Enum.h"

namespace korv::screens::menus {

/// Where a holiday decoration sits, which picks its picture.
// clang-format off
#define KORV_HOLIDAY_CONTENT_POSITION(X) \
    X(MAIN_MENU, 1)                      \
    X(MAIN_GAME_BACKGROUND, 2)           \
    X(MAIN_GAME_TABLE, 3)                \
    X(MAIN_GAME_ITEM_DETAILS, 4)
// clang-format on
KORV_ENUM(HolidayContentPosition, KORV_HOLIDAY_CONTENT_POSITION)

}  // namespace korv::screens::menus
