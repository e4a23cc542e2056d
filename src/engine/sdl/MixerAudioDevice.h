#pragma once

#include <map>
#include <string>

#include "engine/AudioDevice.h"

struct Mix_Chunk;

namespace korv::engine::sdl {

/// Plays clips on SDL_mixer's channels; each clip file is loaded once.
class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int CHANNELS = 32;

    /// Raises std::runtime_error when the audio device cannot open.
    MixerAudioDevice();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;

private:
    Mix_Chunk* Load(const AudioClip& clip);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Mix_Chunk*> playing_;  // what each channel was last given
};

}  // namespace korv::engine::sdl
