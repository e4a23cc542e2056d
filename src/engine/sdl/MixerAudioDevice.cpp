/*
 * Plays clip files through SDL_mixer and hands out its channel numbers. Loaded chunks stay cached
 * until destruction, and playing_ records which chunk each channel was given. Stop and SetVolume
 * consult that record through IsPlaying, because the mixer reuses channels that have finished.
 */
#include "engine/sdl/MixerAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "engine/EngineLog.h"

namespace korv::engine::sdl {

MixerAudioDevice::MixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("No audio: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The destructor does not run when the constructor throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(std::string("The mixer cannot open: ") + Mix_GetError());
    }
    Mix_AllocateChannels(CHANNELS);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels are halted before their chunks are freed, and the chunks are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Load(const AudioClip& clip) {
    std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        EngineLog::Error("The sound " + file + " cannot be loaded: " + Mix_GetError());
    // A failed load is stored as null too, so a broken file is logged once and not tried again.
    return chunks_[file] = chunk;
}

int MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Load(clip);
    if (!chunk)
        return -1;
    // The first -1 asks for any free channel, and the call fails when all are busy; a loop count
    // of -1 repeats endlessly, 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return -1;
    // The mixer keeps a channel's volume from one clip to the next, so it is set on every play;
    // 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    playing_[channel] = chunk;
    return channel;
}

void MixerAudioDevice::Stop(int channel) {
    if (IsPlaying(channel))
        Mix_HaltChannel(channel);
}

bool MixerAudioDevice::IsPlaying(int channel) const {
    // A channel may have been taken by another clip since.
    auto it = playing_.find(channel);
    return it != playing_.end() && Mix_Playing(channel) && Mix_GetChunk(channel) == it->second;
}

void MixerAudioDevice::SetVolume(int channel, float volume) {
    if (IsPlaying(channel))
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace korv::engine::sdl
