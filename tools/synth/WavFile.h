#pragma once

#include <filesystem>
#include <vector>

namespace korv::tools {

/// 16-bit mono PCM WAV, the plainest file every audio library reads.
class WavFile {
public:
    /// Samples in [-1, 1]; raises std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);
    /// Reads back what Write wrote: the samples, and the rate into `sampleRate`. Raises
    /// std::runtime_error for anything but 16-bit mono PCM.
    static std::vector<float> Read(const std::filesystem::path& file, int& sampleRate);
};

}  // namespace korv::tools
