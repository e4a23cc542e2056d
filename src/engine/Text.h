#pragma once

#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/RichText.h"

namespace korv::engine {

/// A text on a canvas: rich text (see RichText), wrapped to its rectangle's width unless
/// `wrap` is off, aligned inside the rectangle, with an optional outline.
class Text : public Graphic {
public:
    static constexpr std::string_view TYPE_NAME = "Text";
    static void Describe(TypeBuilder& type);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    /// What the player reads: the text without its tags (a plain text as written).
    std::string VisibleText() const { return rich_ ? RichText::Plain(text_) : text_; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    void SetRichText(bool rich) { rich_ = rich; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    /// Fractions of the free space: 0 left or top, 0.5 centre, 1 right or bottom. Documents
    /// name it "upperLeft", "middleCenter", "lowerRight" and so on.
    void SetAlignment(Vec2 alignment) { alignment_ = alignment; }
    float OutlineWidth() const { return outlineWidth_; }
    const Color& OutlineColor() const { return outlineColor_; }
    void SetOutline(float width, Color color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }

    /// The height its text takes laid out at this width (the font's measures, in canvas units).
    float PreferredHeight(const FontMetrics& metrics, float width) const;
    /// The lines as last laid out (plain text of each), for tests and tools.
    std::vector<std::string> Lines() const;

    void Prepare(const FontMetrics& metrics, Vec2 localSize) override;
    void Paint(Painter& painter, const DrawItem& item) const override;

private:
    void SetAlignmentName(std::string name);

    std::string text_;
    float fontSize_ = 32;
    bool bold_ = false;
    bool rich_ = true;
    bool wrap_ = true;
    Vec2 alignment_{0, 0};  // fractions: 0 left/top, 0.5 centre, 1 right/bottom
    float outlineWidth_ = 0;
    Color outlineColor_{0, 0, 0, 1};

    // The last layout and what it was made from.
    std::vector<TextLine> lines_;
    // Set when SetText changes the text: no shown text is compared with its last layout each frame.
    bool textChanged_ = true;
    float laidOutWidth_ = -1;
    Color laidOutColor_;
    float laidOutSize_ = 0;
    bool laidOutBold_ = false;
    bool laidOutRich_ = true;
};

}  // namespace korv::engine
