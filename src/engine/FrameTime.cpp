#include "engine/FrameTime.h"

#include <algorithm>

namespace korv::engine {

void FrameTime::Advance(double realDelta) {
    realDelta_ = std::max(0.0, realDelta);
    gameDelta_ = std::min(realDelta_, MAXIMUM_DELTA_TIME);
    realTime_ += realDelta_;
    gameTime_ += gameDelta_;
    ++frameCount_;
}

}  // namespace korv::engine
