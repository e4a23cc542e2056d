#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/PropertyReader.h"
#include "engine/SoundChannel.h"

namespace korv::engine {

/// A sound clip from an asset bundle as a document names it: {"bundle": "sounds", "clip": "button"}.
struct ClipRef {
    AudioClipPtr clip;
};

template <>
struct PropertyReader<ClipRef> {
    static void Read(const Json& value, LoadContext& context, const std::function<void(ClipRef)>& assign);
};

/// A scene object's voice. It stops when its object is deactivated or destroyed.
class AudioSource : public Component {
public:
    static constexpr std::string_view TYPE_NAME = "AudioSource";
    static void Describe(TypeBuilder& type);

    SoundChannel& Channel();
    void SetClip(AudioClipPtr clip) { Channel().SetClip(std::move(clip)); }
    const AudioClipPtr& Clip() { return Channel().Clip(); }
    void SetVolume(float volume) { Channel().SetVolume(volume); }
    float Volume() { return Channel().Volume(); }
    void SetLoop(bool loop) { Channel().SetLoop(loop); }
    void Play() { Channel().Play(); }
    void PlayDelayed(double seconds) { Channel().PlayDelayed(seconds); }
    void Stop() { Channel().Stop(); }
    bool IsPlaying() { return Channel().IsPlaying(); }

protected:
    void OnDisable() override { Stop(); }

private:
    void SetClipRef(ClipRef ref) { SetClip(std::move(ref.clip)); }

    std::unique_ptr<SoundChannel> channel_;
};

}  // namespace korv::engine
