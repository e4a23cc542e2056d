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
    // The sound device opens while the first frames run: what already sounds carries over.
    std::vector<SoundChannel*> sounding;
    for (SoundChannel* channel : channels_) {
        if (channel->channel_ < 0)
            continue;
        if (device_->IsPlaying(channel->channel_))
            sounding.push_back(channel);
        device_->Stop(channel->channel_);
        channel->channel_ = -1;
    }
    device_ = std::move(device);
    for (SoundChannel* channel : sounding)
        channel->Play();
}

void AudioSystem::Tick() {
    double now = time_.RealTime();
    auto channels = channels_;  // a start may make or end channels
    for (SoundChannel* channel : channels)
        channel->Tick(now);
}

}  // namespace korv::engine
