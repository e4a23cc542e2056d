#include "engine/AudioSystem.h"

#include "engine/FrameTime.h"

namespace korv::engine {

AudioSystem::AudioSystem(const FrameTime& time)
    : time_(time),
      device_(std::make_unique<SilentAudioDevice>(time)),
      music_(std::make_unique<SoundChannel>(*this)) {}

AudioSystem::~AudioSystem() {
    music_.reset();
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    for (SoundChannel* channel : channels_)
        channel->Stop();
    device_ = std::move(device);
}

void AudioSystem::Tick() {
    double now = time_.RealTime();
    auto channels = channels_;  // a start may make or end channels
    for (SoundChannel* channel : channels)
        channel->Tick(now);
}

}  // namespace korv::engine
