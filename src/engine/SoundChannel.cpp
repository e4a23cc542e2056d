/*
 * Plays one clip on a device channel, at once or when a delayed start falls due. The channel adds
 * itself to the audio system's list and removes itself on destruction, so the system must outlive
 * it.
 */
#include "engine/SoundChannel.h"

#include <algorithm>

#include "engine/AudioSystem.h"
#include "engine/FrameTime.h"

namespace korv::engine {

SoundChannel::SoundChannel(AudioSystem& audio) : audio_(audio) {
    audio_.channels_.push_back(this);
}

SoundChannel::~SoundChannel() {
    Stop();
    std::erase(audio_.channels_, this);
}

void SoundChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    // Without a device channel the volume is only stored, and the next Play passes it on.
    if (channel_ >= 0)
        audio_.Device().SetVolume(channel_, volume_);
}

void SoundChannel::Play() {
    Stop();
    if (clip_)
        channel_ = audio_.Device().Play(*clip_, volume_, loop_);
}

void SoundChannel::PlayDelayed(double seconds) {
    Stop();
    // Set after Stop, which clears any pending start.
    startAt_ = audio_.Time().RealTime() + seconds;
}

void SoundChannel::Stop() {
    startAt_ = -1;
    if (channel_ >= 0)
        audio_.Device().Stop(channel_);
    channel_ = -1;
}

bool SoundChannel::IsPlaying() const {
    // A delayed start counts as playing: whoever watches the channel must not start another.
    return startAt_ >= 0 || (channel_ >= 0 && audio_.Device().IsPlaying(channel_));
}

void SoundChannel::Tick(double now) {
    // Play goes through Stop, which resets startAt_, so a delayed start fires once.
    if (startAt_ >= 0 && now >= startAt_)
        Play();
}

}  // namespace korv::engine
