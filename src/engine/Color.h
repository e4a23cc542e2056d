#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korv::engine {

/// A colour with components in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);
    std::string ToHex() const;
    std::uint8_t Byte(float component) const;

    friend Color operator*(const Color& a, const Color& b) {
        return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace korv::engine
