#pragma once

namespace korv::data {

/// A colour with channels from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// An opaque colour from 0-255 channel values.
    static constexpr Color FromRgb(int red, int green, int blue) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
    }

    bool operator==(const Color&) const = default;
};

}  // namespace korv::data
