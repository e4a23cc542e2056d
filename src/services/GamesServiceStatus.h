#pragma once

#include "data/Enum.h"

namespace korv::services {

/// How one request to the games service ended.
// clang-format off
#define KORV_GAMES_SERVICE_STATUS(X) \
    X(SUCCESS, 0)                    \
    X(CANCELED, 1)                   \
    X(NOT_AUTHENTICATED, 2)          \
    X(NOT_FOUND, 3)                  \
    X(INTERNAL_ERROR, 4)
// clang-format on
KORV_ENUM(GamesServiceStatus, KORV_GAMES_SERVICE_STATUS)

}  // namespace korv::services
