#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The sound of a queued start-of-day message.
// clang-format off
#define KORV_WINDOW_AUDIO_TYPE(X)  \
    X(POSITIVE_EVENT, 0)           \
    X(NEGATIVE_EVENT, 1)           \
    X(TASK_COMPLETED, 2)
// clang-format on
KORV_ENUM(WindowAudioType, KORV_WINDOW_AUDIO_TYPE)

}  // namespace korv::data
