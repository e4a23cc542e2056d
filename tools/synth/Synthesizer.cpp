#include "synth/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace korv::tools {

namespace {

/// The envelope's level `t` seconds into a note held for `held` seconds.
float Level(const Envelope& e, float t, float held) {
    auto attackDecay = [&](float at) {
        if (at < e.attack)
            return at / e.attack;
        if (at < e.attack + e.decay)
            return 1 - (1 - e.sustain) * (at - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < held)
        return attackDecay(t);
    if (e.release <= 0 || t >= held + e.release)
        return 0;
    return attackDecay(held) * (1 - (t - held) / e.release);
}

/// One period of the wave at phase [0, 1).
float Shape(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.f : -1.f;
        case Wave::Triangle:
            return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise:
            break;
    }
    return 0;
}

std::uint32_t Seed(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

float Seconds(const Voice& voice, float beats) {
    return beats * 60 / voice.tempo;
}

/// Where the voice's last note is let go.
float NotesEnd(const Voice& voice) {
    float end = voice.start;
    for (const Note& note : voice.notes)
        end += Seconds(voice, note.beats);
    return end;
}

void RenderVoice(const Voice& voice, std::minstd_rand& noise, int rate, std::vector<float>& out, bool loop) {
    std::uniform_real_distribution<float> level(-1, 1);
    float start = voice.start;
    for (const Note& note : voice.notes) {
        float held = Seconds(voice, note.beats);
        if (note.frequency > 0) {
            auto first = static_cast<std::size_t>(std::lround(start * rate));
            auto count = static_cast<std::size_t>(std::ceil((held + voice.envelope.release) * rate));
            float noiseLevel = 0, phase = 0;
            bool crossed = true;  // a new noise level at the start and at every half period
            for (std::size_t i = 0; i < count; ++i) {
                if (voice.wave == Wave::Noise && crossed)
                    noiseLevel = level(noise);
                float sample = voice.wave == Wave::Noise ? noiseLevel : Shape(voice.wave, phase);
                float next = phase + note.frequency / rate;
                crossed = next >= 1 || (phase < 0.5f && next >= 0.5f);
                phase = std::fmod(next, 1.f);
                std::size_t at = first + i;
                if (loop)
                    at %= out.size();
                else if (at >= out.size())
                    break;
                out[at] += sample * voice.volume * Level(voice.envelope, static_cast<float>(i) / rate, held);
            }
        }
        start += held;
    }
}

}  // namespace

std::vector<float> Synthesizer::Render(const ClipDescription& clip, int sampleRate) {
    float length = 0;
    for (const Voice& voice : clip.voices)
        length = std::max(length, NotesEnd(voice) + (clip.loop ? 0 : voice.envelope.release));
    std::vector<float> samples(std::max<std::size_t>(1, std::lround(length * sampleRate)), 0.f);
    std::minstd_rand noise(Seed(clip.name));
    for (const Voice& voice : clip.voices)
        RenderVoice(voice, noise, sampleRate, samples, clip.loop);
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 1)
        throw ScriptError("line " + std::to_string(clip.line) + ": the clip " + clip.name + " peaks at " +
                          std::to_string(peak) + ", past full scale: lower its volumes");
    return samples;
}

}  // namespace korv::tools
