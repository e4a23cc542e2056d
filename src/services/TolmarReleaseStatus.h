#pragma once

#include "data/Enum.h"

namespace korv::services {

/// The sequel's release status on a platform, as the remote configuration names it.
// clang-format off
#define KORV_TOLMAR_RELEASE_STATUS(X) \
    X(NOT_ANNOUNCED, 0)               \
    X(ANNOUNCED, 1)                   \
    X(RELEASED, 2)
// clang-format on
KORV_ENUM(TolmarReleaseStatus, KORV_TOLMAR_RELEASE_STATUS)

}  // namespace korv::services
