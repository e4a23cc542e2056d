#pragma once

#include <string_view>

namespace korv::engine {

/// Measures text for layout, in the same units as the font size. The window backend measures
/// with the real font; without one, an approximation keeps layout deterministic.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Width(std::string_view utf8, float size, bool bold) const = 0;
    virtual float LineHeight(float size) const = 0;
};

/// Every character a little over half the size wide; lines 1.2 sizes high.
class ApproximateFontMetrics : public FontMetrics {
public:
    float Width(std::string_view utf8, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.2f; }
};

}  // namespace korv::engine
