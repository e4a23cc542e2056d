/*
 * Measures the loudness of a clip and scales the clip to a common level. Of filters the samples,
 * takes the mean power of overlapping blocks and averages those that pass two gates, the second of
 * which depends on the result of the first. Normalize turns the distance from TARGET into one gain
 * for the whole clip, then checks the scaled peak.
 */
#include "synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/ClipScript.h"

namespace korv::tools {

namespace {

// Serves both as the value for silence and as the first gate.
constexpr double FLOOR = -70;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Keeps the last two inputs and outputs, so a Biquad serves one signal, fed in order. The
    // older values must be shifted before the newer ones overwrite them.
    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The ear's weighting: a shelf that lifts the highs by 4 dB, then a high-pass below 38 Hz.
std::vector<double> Weighted(const std::vector<float>& samples, int rate) {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    double vh = std::pow(10, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate), q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    // The coefficients 1, -2, 1 add up to zero, so a constant offset in the samples adds no
    // lasting loudness.
    Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    std::vector<double> weighted(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        weighted[i] = high.Run(shelf.Run(samples[i]));
    return weighted;
}

double Lufs(double power) {
    // The logarithm of zero is minus infinity, hence the separate case.
    return power > 0 ? -0.691 + 10 * std::log10(power) : FLOOR;
}

}  // namespace

float Loudness::Of(const std::vector<float>& samples, int sampleRate) {
    std::vector<double> weighted = Weighted(samples, sampleRate);
    // 400 ms blocks a quarter apart; a clip shorter than a block is one block.
    std::size_t block = std::min(weighted.size(), static_cast<std::size_t>(0.4 * sampleRate));
    // At 48000 Hz a block is 19200 samples and the hop 4800, so one second gives 7 blocks. The
    // minimum of 1 keeps the loop moving when a block has under 4 samples.
    std::size_t hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> powers;
    for (std::size_t first = 0; first + block <= weighted.size(); first += hop) {
        double sum = 0;
        for (std::size_t i = first; i < first + block; ++i)
            sum += weighted[i] * weighted[i];
        powers.push_back(sum / static_cast<double>(block));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double power : powers)
            if (Lufs(power) > gate)
                sum += power, ++count;
        return count > 0 ? sum / count : 0.0;
    };
    // The mean is taken over powers, not decibels. If the first pass gives -20, only blocks above
    // -30 count in the second.
    double relativeGate = Lufs(gatedMean(FLOOR)) - 10;
    return static_cast<float>(std::max(FLOOR, Lufs(gatedMean(relativeGate))));
}

void Loudness::Normalize(std::vector<float>& samples, int sampleRate, const std::string& clip) {
    float loudness = Of(samples, sampleRate);
    if (loudness <= FLOOR)
        throw ScriptError("the clip " + clip + " is silent");
    // A clip at -26 needs 6 dB, a gain of about 2.
    float gain = std::pow(10.f, (TARGET - loudness) / 20);
    float peak = 0;
    // Scales in place while finding the peak, so the samples are already changed if the check
    // below throws.
    for (float& sample : samples)
        peak = std::max(peak, std::abs(sample *= gain));
    if (peak > PEAK_LIMIT)
        throw ScriptError("the clip " + clip + " peaks at " + std::to_string(peak) +
                          " at its loudness, past " + std::to_string(PEAK_LIMIT) +
                          ": soften its sharpest sounds");
}

}  // namespace korv::tools
