/*
 * Converts colours between float components and hex text, with one byte for each component.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>

namespace korv::engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// Seven characters give three pairs and leave alpha at 255; nine give four. "#FF8000" becomes 255,
// 128, 0, 255.
std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, n = 0; i < text.size(); i += 2, ++n) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[n] = hi * 16 + lo;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint8_t Color::Byte(float component) const {
    // Clamping keeps the result within a byte, and rounding keeps 128 / 255.f from falling to 127
    // on the way back.
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.f, 1.f) * 255));
}

std::string Color::ToHex() const {
    static const char* digits = "0123456789ABCDEF";
    std::string text = "#";
    for (float c : {r, g, b, a}) {
        auto v = Byte(c);
        // High digit first: 128 gives '8', then '0'. Alpha is written even when opaque.
        text += digits[v >> 4];
        text += digits[v & 15];
    }
    return text;
}

}  // namespace korv::engine
