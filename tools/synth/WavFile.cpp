/*
 * Converts float samples to a mono 16-bit WAV file and back. Writing emits a fixed 44-byte header
 * and then the samples, going through one helper that splits integers into low-first bytes.
 * Reading loads the whole file into memory and walks its chunks, using the inverse helper, until
 * it meets sample data after an accepted format chunk. Both directions scale by 32767, so they
 * must change together.
 */
#include "synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace korv::tools {

namespace {

/// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t Get(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // Starts at the highest byte: 44 AC 00 00 becomes 0x0000AC44, which is 44100.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

}  // namespace

void WavFile::Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
    std::ofstream out(file, std::ios::binary);
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps 1.5 at 32767 instead of wrapping in the 16-bit cast.
        auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    // Stream errors stick, so this one check also catches a failed open.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<float> WavFile::Read(const std::filesystem::path& file, int& sampleRate) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) { return std::runtime_error(file.string() + ": " + why); };
    // A file that cannot be opened reads as empty and is rejected here.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw fail("not a WAV file");
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::size_t size = Get(bytes, at + 4, 4), body = at + 8;
        if (body + size > bytes.size())
            throw fail("a chunk runs past the end of the file");
        if (id == "fmt ") {
            // The size test comes first so the field reads stay inside the chunk.
            if (size < 16 || Get(bytes, body, 2) != 1 || Get(bytes, body + 2, 2) != 1 ||
                Get(bytes, body + 14, 2) != 16)
                throw fail("not 16-bit mono PCM");
            sampleRate = static_cast<int>(Get(bytes, body + 4, 4));
            format = true;
        } else if (id == "data" && format) {
            std::vector<float> samples(size / 2);
            // The signed cast restores negatives: 0x8001 is -32767, giving -1.
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(Get(bytes, body + 2 * i, 2)) / 32767.f;
            return samples;
        }
        // Chunks are padded to even length: a size of 5 advances 6.
        at = body + size + (size & 1);
    }
    throw fail("no format and data");
}

}  // namespace korv::tools
