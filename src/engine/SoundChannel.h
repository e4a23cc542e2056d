#pragma once

#include "engine/AudioClip.h"

namespace korv::engine {

class AudioSystem;

/// One voice: a clip, a volume and a loop flag; play now or after a delay (real time), stop,
/// and ask whether it still plays. Audio sources and the music source are each one.
class SoundChannel {
public:
    explicit SoundChannel(AudioSystem& audio);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Plays the clip from its start (stopping what this channel played); nothing without a clip.
    void Play();
    void PlayDelayed(double seconds);
    void Stop();
    /// True while the clip sounds, and from a delayed start's call until it sounds.
    bool IsPlaying() const;

private:
    friend class AudioSystem;
    void Tick(double now);

    AudioSystem& audio_;
    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    int channel_ = -1;
    double startAt_ = -1;  // real time of a delayed start, -1 for none
};

}  // namespace korv::engine
