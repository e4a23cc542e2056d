#pragma once

#include "data/Enum.h"

namespace korv::data {

// The confidence level of a bounded normal draw; the number is the level in per mille.
#define KORV_CONFIDENCE_LEVEL(X) \
    X(P60, 600) X(P80, 800) X(P90, 900) X(P95, 950) X(P98, 980) X(P99, 990) X(P99_8, 998) X(P99_9, 999)
KORV_ENUM(ConfidenceLevel, KORV_CONFIDENCE_LEVEL)
#undef KORV_CONFIDENCE_LEVEL

}  // namespace korv::data
