#pragma once

#include <vector>

#include "synth/ClipScript.h"

namespace korv::tools {

/// Renders a described clip to mono samples in [-1, 1].
class Synthesizer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// The same clip gives the same samples on every run (its noise is seeded by its name).
    /// Raises ScriptError when the voices together go past full scale.
    static std::vector<float> Render(const ClipDescription& clip, int sampleRate = SAMPLE_RATE);
};

}  // namespace korv::tools
