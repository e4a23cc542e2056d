#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/FontMetrics.h"

namespace korv::engine {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    Color color;
    float size = 0;
};

/// A laid-out piece of a line: where it starts (from the line's left) and how wide it is.
struct PlacedRun {
    TextRun run;
    float x = 0;
    float width = 0;
    float y = 0;  // down from the line's top, so that runs of different sizes share a baseline
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
};

/// Rich text as the game writes it: <b>...</b>, <color=#RRGGBB>...</color> (or #RRGGBBAA),
/// <size=N>...</size>, nested, and line breaks. A tag that is not one of these, or a closing tag
/// without its opening one, stays in the text as written; an unclosed tag lasts to the end.
/// "&lt;" shows as '<' and "&amp;" as '&' (how typed text is placed safely); nothing else is an
/// entity, and plain text (rich off) shows every character as written.
class RichText {
public:
    /// The runs of a text in the base style; plain text (rich off) is one run per line piece.
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base, bool rich);
    /// The text without its tags: what the player reads.
    static std::string Plain(std::string_view text);
    /// Lines no wider than `width` (0: no wrapping), broken at spaces and at line breaks; a word
    /// wider than the line stays whole on its own line.
    static std::vector<TextLine> Layout(const std::vector<TextRun>& runs, float width,
                                        const FontMetrics& metrics);
};

}  // namespace korv::engine
