#pragma once

#include <string>
#include <vector>

namespace korv::tools {

/// How loud a clip sounds, measured the way broadcasters do (a filter weighting the frequencies
/// as the ear does, then the mean power of 400 ms blocks, skipping the near-silent ones), in
/// LUFS. Every clip is brought to one loudness so effects and music sit together.
class Loudness {
public:
    static constexpr float TARGET = -20;
    /// The highest sample a normalized clip may reach (-1 dBFS), leaving room for the mixer.
    static constexpr float PEAK_LIMIT = 0.89f;

    /// -70 (the floor of the measure) for silence.
    static float Of(const std::vector<float>& samples, int sampleRate);
    /// Scales the samples to TARGET; raises ScriptError naming the clip when that would take
    /// its peak past PEAK_LIMIT.
    static void Normalize(std::vector<float>& samples, int sampleRate, const std::string& clip);
};

}  // namespace korv::tools
