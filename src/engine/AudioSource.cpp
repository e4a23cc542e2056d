/*
 * Resolves a document's clip reference through the asset library and gives a component its sound
 * channel. The document properties and the playback methods all go through Channel, so the
 * component must know its engine before the first of them is used.
 */
#include "engine/AudioSource.h"

#include "engine/AssetLibrary.h"
#include "engine/Engine.h"

namespace korv::engine {

void PropertyReader<ClipRef>::Read(const Json& value, LoadContext& context,
                                   const std::function<void(ClipRef)>& assign) {
    // Null is a valid value and assigns an empty clip.
    if (value.is_null())
        return assign({});
    if (!value.is_object() || !value.contains("bundle") || !value.contains("clip"))
        context.Fail("expected {\"bundle\": ..., \"clip\": ...}, found " + value.dump());
    std::string error;
    auto bundle = context.GetEngine().Assets().Open(value["bundle"].get<std::string>(), &error);
    AudioClipPtr clip = bundle ? bundle->FindClip(value["clip"].get<std::string>()) : nullptr;
    // The error text stays empty when the bundle opened but lacks the clip.
    if (!clip)
        context.Fail("no clip " + value.dump() + (error.empty() ? "" : ": " + error));
    assign({clip});
}

void AudioSource::Describe(TypeBuilder& type) {
    type.Property("clip", &AudioSource::SetClipRef)
        .Property("volume", &AudioSource::SetVolume)
        .Property("loop", &AudioSource::SetLoop);
}

SoundChannel& AudioSource::Channel() {
    // Made on first use: a component is created before it knows its engine.
    if (!channel_)
        channel_ = std::make_unique<SoundChannel>(GetEngine().Audio());
    return *channel_;
}

}  // namespace korv::engine
