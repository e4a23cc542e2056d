/*
 * Imitates playback by comparing the real-time clock with an end time stored at each start. A
 * channel number is an index into a list that is never shortened, so old numbers stay valid and
 * are not reused.
 */
#include "engine/AudioDevice.h"

#include "engine/FrameTime.h"

namespace korv::engine {

int SilentAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    history_.push_back({clip.name, volume, loop});
    channels_.push_back({time_.RealTime() + clip.seconds, loop, false});
    return static_cast<int>(channels_.size()) - 1;
}

void SilentAudioDevice::Stop(int channel) {
    if (channel >= 0 && channel < static_cast<int>(channels_.size()))
        channels_[static_cast<std::size_t>(channel)].stopped = true;
}

bool SilentAudioDevice::IsPlaying(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(channels_.size()))
        return false;
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    // A 2 second clip started at 10 plays until just before 12; one of length 0 is over at once
    // unless it loops.
    return !c.stopped && (c.loop || time_.RealTime() < c.endsAt);
}

void SilentAudioDevice::SetVolume(int, float volume) {
    if (!history_.empty())
        history_.back().volume = volume;
}

}  // namespace korv::engine
