/*
 * Lays a text out into lines of placed runs and paints them. Prepare rebuilds the lines only when
 * something they were made from has changed; Paint and Lines read the last result, so Prepare has
 * to run first for them to see a new text. The layout is kept in local units, and Paint applies
 * the item's scale.
 */
#include "engine/Text.h"

#include <cmath>
#include <stdexcept>

#include "engine/Painter.h"

namespace korv::engine {

void Text::Describe(TypeBuilder& type) {
    Graphic::Describe(type);
    type.Property("text", &Text::SetText)
        .Property("fontSize", &Text::SetFontSize)
        .Property("bold", &Text::SetBold)
        .Property("richText", &Text::SetRichText)
        .Property("wrap", &Text::SetWrap)
        .Property("alignment", &Text::SetAlignmentName)
        .Property("outlineWidth", &Text::outlineWidth_)
        .Property("outlineColor", &Text::outlineColor_);
}

void Text::SetText(std::string text) {
    // Setting the same text again keeps the current layout.
    if (text == text_)
        return;
    text_ = std::move(text);
    textChanged_ = true;
}

void Text::SetAlignmentName(std::string name) {
    // "upperLeft" ... "lowerRight", as a two-word name: vertical then horizontal.
    static const std::pair<const char*, float> vertical[] = {{"upper", 0}, {"middle", 0.5f}, {"lower", 1}};
    static const std::pair<const char*, float> horizontal[] = {{"Left", 0}, {"Center", 0.5f}, {"Right", 1}};
    // Tries the nine combinations, case-sensitively: "middleRight" gives x 1 and y 0.5.
    for (auto [v, y] : vertical)
        for (auto [h, x] : horizontal)
            if (name == std::string(v) + h)
                return SetAlignment({x, y});
    throw std::invalid_argument("alignment is upperLeft ... lowerRight, not " + name);
}

namespace {

// Under an object scaled to nothing the width is not a number, and lays out the same every time.
bool SameWidth(float a, float b) {
    // NaN never equals itself, so plain equality would lay such a text out again on every call.
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

void Text::Prepare(const FontMetrics& metrics, Vec2 localSize) {
    // With wrapping off the width is passed as 0, so resizing the rectangle then causes no new
    // layout.
    float width = wrap_ ? localSize.x : 0;
    Color color = GetColor();
    if (!textChanged_ && SameWidth(width, laidOutWidth_) && fontSize_ == laidOutSize_ &&
        bold_ == laidOutBold_ && rich_ == laidOutRich_) {
        if (color == laidOutColor_)
            return;
        // Without colour tags every run has the text's colour, and colour neither measures nor
        // splits runs: a fade only repaints them.
        if (!rich_ || text_.find("<color=") == std::string::npos) {
            for (TextLine& line : lines_)
                for (PlacedRun& placed : line.runs)
                    placed.run.color = color;
            laidOutColor_ = color;
            return;
        }
    }
    // A change of colour alone also gets here when the text has colour tags: the runs hold mixed
    // colours, and only parsing tells which of them follow the text's own.
    TextRun base{"", bold_, color, fontSize_};
    lines_ = RichText::Layout(RichText::Parse(text_, base, rich_), width, metrics);
    textChanged_ = false;
    laidOutWidth_ = width;
    laidOutColor_ = color;
    laidOutSize_ = fontSize_;
    laidOutBold_ = bold_;
    laidOutRich_ = rich_;
}

// Lays the text out separately and leaves lines_ alone, so trial widths do not disturb what is
// painted. Each call costs a full parse and layout.
float Text::PreferredHeight(const FontMetrics& metrics, float width) const {
    TextRun base{"", bold_, GetColor(), fontSize_};
    float total = 0;
    for (const TextLine& line :
         RichText::Layout(RichText::Parse(text_, base, rich_), wrap_ ? width : 0, metrics))
        total += line.height;
    return total;
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> lines;
    for (const TextLine& line : lines_) {
        std::string text;
        for (const PlacedRun& run : line.runs)
            text += run.run.text;
        lines.push_back(text);
    }
    return lines;
}

void Text::Paint(Painter& painter, const DrawItem& item) const {
    float total = 0;
    for (const TextLine& line : lines_)
        total += line.height;
    // Alignment shares out the free height: a rectangle 100 high with lines totalling 30 at scale
    // 2 leaves 40, so 0.5 starts the text 20 below the top. Text that is too tall makes this
    // negative and sticks out above the rectangle unless aligned to the top.
    float y = item.rect.y + (item.rect.height - total * item.scale.y) * alignment_.y;
    // Colours from tags keep their own alpha times the text's, so a fade fades them too.
    float alpha = EffectiveColor().a;
    for (const TextLine& line : lines_) {
        // Each line is aligned by its own width.
        float x = item.rect.x + (item.rect.width - line.width * item.scale.x) * alignment_.x;
        for (const PlacedRun& placed : line.runs) {
            Color color = placed.run.color;
            // A run without tags already carries the text's alpha, so that is divided out before
            // the effective alpha goes in: with text alpha 0.5 and effective alpha 0.25, a run at
            // 0.5 is drawn at 0.25. The fallback to 1 avoids dividing by zero.
            color.a *= alpha / (GetColor().a > 0 ? GetColor().a : 1);
            painter.DrawText(placed.run.text, {x + placed.x * item.scale.x, y + placed.y * item.scale.y},
                             placed.run.size * item.scale.y, placed.run.bold, color,
                             outlineWidth_ * item.scale.y, outlineColor_, item.clip);
        }
        y += line.height * item.scale.y;
    }
}

}  // namespace korv::engine
