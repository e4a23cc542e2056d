#pragma once

#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace korv::engine {

class FrameTime;

/// Where sounds are played: the mixer in a window, a silent stand-in headless.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts the clip; a channel number, or -1 when it cannot play.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;
};

/// Plays nothing but keeps time: a clip "plays" for its length in real time (a looping one
/// until stopped), and every start is recorded for tests.
class SilentAudioDevice : public AudioDevice {
public:
    explicit SilentAudioDevice(const FrameTime& time) : time_(time) {}

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;

    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    const std::vector<Played>& History() const { return history_; }

private:
    struct Channel {
        double endsAt;
        bool loop;
        bool stopped;
    };
    const FrameTime& time_;
    std::vector<Channel> channels_;
    std::vector<Played> history_;
};

}  // namespace korv::engine
