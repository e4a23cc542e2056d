#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korv::tools {

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The picture's size in pixels, as its root element gives it.
struct SvgSize {
    float width = 0;
    float height = 0;
};

/// A start tag of an SVG document: its name and attributes.
struct SvgElement {
    std::string name;
    std::map<std::string, std::string> attributes;
};

/// Checks an SVG picture for what our SVG reader can draw: the words of a picture belong in
/// the game's texts (text elements would be dropped silently), use, image, clipPath, mask and
/// filter are dropped as silently, and gradient coordinates must be percentages (fractions of
/// the box are drawn wrongly). Raises ArtError with the reason.
class SvgCheck {
public:
    static SvgSize Check(std::string_view text);
    /// The start tags in document order; comments, declarations and character data skipped.
    static std::vector<SvgElement> Elements(std::string_view text);
};

}  // namespace korv::tools
