#include "storage/SaveScramble.h"

#include <cstdint>

namespace korv::storage {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The code point at the front of the text and the bytes it takes; U+FFFD for the longest start
// of a well-formed sequence that stops short (at least one byte).
char32_t Decode(std::string_view text, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    length = 1;
    if (lead < 0x80)
        return lead;
    int continuations = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        point = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        point = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return REPLACEMENT;
    }
    for (int i = 1; i <= continuations; ++i) {
        // Only the first continuation has the narrower range.
        if (static_cast<std::size_t>(i) >= text.size() || !IsContinuation(byte(i), low, high))
            return REPLACEMENT;
        low = 0x80;
        high = 0xBF;
        point = (point << 6) | (byte(i) & 0x3F);
        length = i + 1;
    }
    return point;
}

char* Encode(char32_t point, char* out) {
    if (point < 0x80) {
        *out++ = static_cast<char>(point);
    } else if (point < 0x800) {
        *out++ = static_cast<char>(0xC0 | (point >> 6));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (point >> 12));
        *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (point >> 18));
        *out++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

// Beyond the first plane a code point is two units, each scrambled; the key leaves a surrogate a
// surrogate of the same half, so the pair stays a pair.
char32_t Scramble(char32_t point, char16_t key) {
    if (point < 0x10000)
        return point ^ key;
    const char32_t offset = point - 0x10000;
    const char32_t high = (0xD800 + (offset >> 10)) ^ key;
    const char32_t low = (0xDC00 + (offset & 0x3FF)) ^ key;
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

std::string SaveScramble::Apply(std::string_view utf8, char16_t key) {
    // No byte grows beyond three: a lone bad byte becomes the three of U+FFFD.
    std::string out(utf8.size() * 3, '\0');
    char* next = out.data();
    const auto asciiKey = static_cast<unsigned char>(key);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80 && asciiKey < 0x80) {
            *next++ = static_cast<char>(byte ^ asciiKey);
            ++i;
            continue;
        }
        std::size_t length = 1;
        next = Encode(Scramble(Decode(utf8.substr(i), length), key), next);
        i += length;
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

}  // namespace korv::storage
