#include "synth/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace korv::tools {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// The shortest fade in and out of any sound, so that no note starts or stops with a click.
constexpr float EDGE = 0.002f;
/// How long a drum hit rings, whatever the note's length.
constexpr float HIT_SECONDS = 0.5f;
/// How many samples a swept filter keeps its tuning (sweeps are slow beside this).
constexpr int RETUNE = 16;

/// The envelope's level `t` seconds into a note held for `held` seconds. Decay and release fall
/// along a curve that slows near its end, as a struck or plucked string does.
float Level(const Envelope& e, float t, float held) {
    auto attackDecay = [&](float at) {
        if (at < e.attack)
            return at / e.attack;
        if (at < e.attack + e.decay) {
            float left = 1 - (at - e.attack) / e.decay;
            return e.sustain + (1 - e.sustain) * left * left;
        }
        return e.sustain;
    };
    if (t < held)
        return attackDecay(t);
    if (e.release <= 0 || t >= held + e.release)
        return 0;
    float left = 1 - (t - held) / e.release;
    return attackDecay(held) * left * left;
}

/// The correction that takes the step out of a saw or square at each wrap of its phase, so
/// that high notes do not alias into harsh overtones.
float Blep(float phase, float step) {
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

/// One running wave at a frequency that may change from sample to sample.
class Oscillator {
public:
    /// Starts where the wave crosses zero, moved on by `offset` of a period.
    Oscillator(Wave wave, float offset, std::minstd_rand& noise)
        : wave_(wave), noise_(noise), phase_(std::fmod(ZeroPhase(wave) + offset, 1.f)) {}

    float Next(float frequency, int rate) {
        float step = frequency / rate;
        float sample = 0;
        switch (wave_) {
            case Wave::Sine:
                sample = std::sin(2 * PI * phase_);
                break;
            case Wave::Square:
                sample = (phase_ < 0.5f ? 1.f : -1.f) + Blep(phase_, step) -
                         Blep(std::fmod(phase_ + 0.5f, 1.f), step);
                break;
            case Wave::Triangle:
                sample = phase_ < 0.5f ? 4 * phase_ - 1 : 3 - 4 * phase_;
                break;
            case Wave::Saw:
                sample = 2 * phase_ - 1 - Blep(phase_, step);
                break;
            case Wave::Noise:
            case Wave::Drums:
                if (crossed_)  // a new level at the start and at every half period
                    level_ = std::uniform_real_distribution<float>(-1, 1)(noise_);
                sample = level_;
                break;
        }
        float next = phase_ + step;
        crossed_ = next >= 1 || (phase_ < 0.5f && next >= 0.5f);
        phase_ = std::fmod(next, 1.f);
        return sample;
    }

private:
    static float ZeroPhase(Wave wave) {
        return wave == Wave::Saw ? 0.5f : wave == Wave::Triangle ? 0.25f : 0.f;
    }

    Wave wave_;
    std::minstd_rand& noise_;
    float phase_;
    float level_ = 0;
    bool crossed_ = true;
};

/// A two-pole state-variable filter in its trapezoidal form: it stays stable however its cutoff
/// moves, which a swept low-pass needs.
class Filter {
public:
    void Tune(float cutoff, int rate) {
        float g = std::tan(PI * std::min(cutoff, 0.45f * rate) / rate);
        a1_ = 1 / (1 + g * (g + DAMPING));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    float Low(float in) {
        Run(in);
        return low_;
    }
    float High(float in) {
        Run(in);
        return in - DAMPING * band_ - low_;
    }

private:
    static constexpr float DAMPING = std::numbers::sqrt2_v<float>;  // no resonant peak

    void Run(float in) {
        float v3 = in - s2_;
        band_ = a1_ * s1_ + a2_ * v3;
        low_ = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * band_ - s1_;
        s2_ = 2 * low_ - s2_;
    }

    float a1_ = 0, a2_ = 0, a3_ = 0, s1_ = 0, s2_ = 0, band_ = 0, low_ = 0;
};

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

/// How long the voice rings after its last note is let go.
float Tail(const Voice& voice) {
    return voice.wave == Wave::Drums ? HIT_SECONDS : voice.envelope.release;
}

/// A held tone, its pitch gliding from `from` to `to` while held, through the envelope. The tones
/// of a chord start at different points of their period, so that they do not peak together.
void Tone(const Voice& voice, float from, float to, float held, float offset, int rate,
          std::minstd_rand& noise, std::vector<float>& out) {
    out.assign(static_cast<std::size_t>(std::ceil((held + voice.envelope.release) * rate)), 0.f);
    float glide = std::pow(to / from, 1 / std::max(1.f, held * rate));
    float detune = std::pow(2.f, voice.detune / 1200);
    Oscillator main(voice.wave, offset, noise), second(voice.wave, offset + 0.5f, noise);
    float frequency = from;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float sample = main.Next(frequency, rate);
        if (voice.detune > 0)
            sample = 0.5f * (sample + second.Next(frequency * detune, rate));
        out[i] = sample * Level(voice.envelope, t, held);
        if (t < held)
            frequency *= glide;
    }
}

/// One hit of the drum kit: a kick drops in pitch, a snare is a short tone under noise, the hats
/// are high noise, short or ringing.
void Hit(Drum drum, int rate, std::minstd_rand& noise, std::vector<float>& out) {
    out.assign(static_cast<std::size_t>(HIT_SECONDS * rate), 0.f);
    std::uniform_real_distribution<float> white(-1, 1);
    Filter filter;
    filter.Tune(drum == Drum::Snare ? 1500.f : drum == Drum::Kick ? 2500.f : 7500.f, rate);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        switch (drum) {
            case Drum::Kick:
                phase += (45 + 110 * std::exp(-t / 0.03f)) / rate;
                out[i] = std::sin(2 * PI * phase) * std::exp(-t / 0.13f) +
                         0.2f * filter.Low(white(noise)) * std::exp(-t / 0.004f);
                break;
            case Drum::Snare:
                phase += (175 + 25 * std::exp(-t / 0.02f)) / rate;
                out[i] = 0.5f * std::sin(2 * PI * phase) * std::exp(-t / 0.05f) +
                         0.6f * filter.High(white(noise)) * std::exp(-t / 0.09f);
                break;
            case Drum::Hat:
                out[i] = 0.7f * filter.High(white(noise)) * std::exp(-t / 0.02f);
                break;
            case Drum::OpenHat:
                out[i] = 0.6f * filter.High(white(noise)) * std::exp(-t / 0.12f);
                break;
            case Drum::None:
                break;
        }
    }
}

/// The voice's filters over one sound: the low-pass sweeps while the note is held.
void Filtered(const Voice& voice, float held, int rate, std::vector<float>& sound) {
    if (voice.lowPass > 0) {
        float end = voice.lowPassEnd > 0 ? voice.lowPassEnd : voice.lowPass;
        float sweep = std::pow(end / voice.lowPass, RETUNE / std::max(1.f, held * rate));
        float cutoff = voice.lowPass;
        Filter low;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            if (i % RETUNE == 0) {
                low.Tune(cutoff, rate);
                if (static_cast<float>(i) < held * rate)
                    cutoff *= sweep;
            }
            sound[i] = low.Low(sound[i]);
        }
    }
    if (voice.highPass > 0) {
        Filter high;
        high.Tune(voice.highPass, rate);
        for (float& sample : sound)
            sample = high.High(sample);
    }
}

/// Adds a sound at `first`, with a fade at each edge; a loop hears what passes its end at its
/// start, a clip cuts it.
void Mix(const std::vector<float>& sound, std::size_t first, float volume, int rate, bool loop,
         std::vector<float>& out) {
    float edge = EDGE * rate;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        std::size_t at = first + i;
        if (loop)
            at %= out.size();
        else if (at >= out.size())
            break;
        float fromEnd = static_cast<float>(sound.size() - i);
        out[at] += sound[i] * volume * std::min({1.f, (static_cast<float>(i) + 1) / edge, fromEnd / edge});
    }
}

void RenderVoice(const Voice& voice, std::minstd_rand& noise, int rate, std::vector<float>& out, bool loop) {
    std::vector<float> sound;
    float start = voice.start;
    for (const Note& note : voice.notes) {
        float held = Seconds(voice, note.beats);
        auto first = static_cast<std::size_t>(std::lround(start * rate));
        if (note.drum != Drum::None) {
            Hit(note.drum, rate, noise, sound);
            Filtered(voice, 0, rate, sound);
            Mix(sound, first, voice.volume, rate, loop, out);
        } else if (note.frequency > 0) {
            std::vector<float> pitches = note.chord;
            pitches.insert(pitches.begin(), note.frequency);
            for (std::size_t i = 0; i < pitches.size(); ++i) {
                float pitch = pitches[i];
                Tone(voice, pitch, note.glideTo > 0 ? note.glideTo : pitch, held,
                     0.29f * static_cast<float>(i), rate, noise, sound);
                Filtered(voice, held, rate, sound);
                Mix(sound, first, voice.volume, rate, loop, out);
            }
        }
        start += held;
    }
}

}  // namespace

std::vector<float> Synthesizer::Render(const ClipDescription& clip, int sampleRate) {
    float length = 0;
    for (const Voice& voice : clip.voices)
        length = std::max(length, NotesEnd(voice) + (clip.loop ? 0 : Tail(voice)));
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
