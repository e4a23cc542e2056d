#pragma once

#include <memory>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/SoundChannel.h"

namespace korv::engine {

class FrameTime;

/// The sound of the run: the device, every channel (for delayed starts) and the one music
/// source, which lives outside the scenes and so is kept across them.
class AudioSystem {
public:
    explicit AudioSystem(const FrameTime& time);
    ~AudioSystem();

    AudioDevice& Device() { return *device_; }
    void SetDevice(std::unique_ptr<AudioDevice> device);
    SoundChannel& Music() { return *music_; }
    const FrameTime& Time() const { return time_; }
    /// Starts the delayed channels whose time has come; once a frame.
    void Tick();

private:
    friend class SoundChannel;

    const FrameTime& time_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<SoundChannel*> channels_;
    std::unique_ptr<SoundChannel> music_;
};

}  // namespace korv::engine
