#pragma once

#include <cstdint>

namespace korv::engine {

/// The frame clock. Game time advances by the real frame delta, capped so that one long frame
/// (a hitch, a debugger stop) never moves game time by more than a third of a second.
class FrameTime {
public:
    static constexpr double MAXIMUM_DELTA_TIME = 1.0 / 3.0;
    static constexpr int DEFAULT_TARGET_FRAME_RATE = 60;

    /// Game seconds since the previous frame.
    float DeltaTime() const { return static_cast<float>(gameDelta_); }
    float RealDeltaTime() const { return static_cast<float>(realDelta_); }
    /// Game seconds since the start of the run.
    double GameTime() const { return gameTime_; }
    /// Real seconds since the start of the run.
    double RealTime() const { return realTime_; }
    /// Frames begun since the start; the first frame is 1.
    std::int64_t FrameCount() const { return frameCount_; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// Starts a frame that follows the previous one after `realDelta` seconds.
    void Advance(double realDelta);

private:
    double gameDelta_ = 0;
    double realDelta_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = DEFAULT_TARGET_FRAME_RATE;
};

}  // namespace korv::engine
