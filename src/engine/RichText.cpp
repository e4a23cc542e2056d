/*
 * Splits marked-up text into styled runs and breaks those runs into measured lines. Parse walks
 * the tags, asks a StyleStack for the style in force and joins neighbours of equal style. Layout
 * cuts the runs into words, spaces and breaks with Pieces, measures them with the given metrics
 * and fills the lines through Append. Plain is Parse with the styles thrown away.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <charconv>

namespace korv::engine {

namespace {

// Bold, colour and size are tracked apart, so tags of different kinds may overlap: after b,
// color=#FF0000 and /b, the text is no longer bold but still red. Bold from `base` cannot be
// closed by a tag.
struct StyleStack {
    TextRun base;
    int bold = 0;
    std::vector<Color> colors{};
    std::vector<float> sizes{};

    TextRun Current() const {
        TextRun run;
        run.bold = base.bold || bold > 0;
        run.color = colors.empty() ? base.color : colors.back();
        run.size = sizes.empty() ? base.size : sizes.back();
        return run;
    }

    /// Applies the tag if it is one; false leaves it to be shown as text.
    bool Apply(std::string_view tag) {
        if (tag == "b")
            return ++bold, true;
        // A closing tag with nothing open is refused, so it shows as typed; Pop does the same for
        // colours and sizes.
        if (tag == "/b")
            return bold > 0 ? (--bold, true) : false;
        if (tag == "/color")
            return Pop(colors);
        if (tag == "/size")
            return Pop(sizes);
        if (tag.starts_with("color=")) {
            auto color = Color::Parse(tag.substr(6));
            if (!color)
                return false;
            colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view digits = tag.substr(5);
            int size = 0;
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
            // The whole value must be a positive integer: "size=20" gives 20, while "size=20px"
            // stops at the p and "size=0" is not positive, so both stay visible as text.
            if (error != std::errc() || end != digits.data() + digits.size() || size <= 0)
                return false;
            sizes.push_back(static_cast<float>(size));
            return true;
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }
};

/// The two entities that let typed text show '<' and '&' in rich text; any other '&' is a character.
std::string Unescape(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    // One pass that never rescans its output: an escaped ampersand followed by "lt;" comes out as
    // those characters, not as '<'.
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view rest = text.substr(i);
        if (rest.starts_with("&lt;")) {
            shown += '<';
            // The loop's own step adds the fourth character of the entity.
            i += 3;
        } else if (rest.starts_with("&amp;")) {
            shown += '&';
            i += 4;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.bold == b.bold && a.color == b.color && a.size == b.size;
}

// Points into the runs it was cut from, so they must stay alive and unchanged while pieces are in
// use.
struct Piece {
    std::string_view text;
    const TextRun* style;
    enum class Kind { Word, Space, Break } kind;
};

std::vector<Piece> Pieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        std::string_view text = run.text;
        std::size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') {
                pieces.push_back({text.substr(i, 1), &run, Piece::Kind::Break});
                ++i;
                continue;
            }
            // Only ' ' counts as a space; a tab belongs to a word. "a  bc" gives a word, one piece
            // of two spaces and a word. A word that crosses runs gives one piece per run.
            bool space = c == ' ';
            std::size_t j = i;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space)
                ++j;
            pieces.push_back({text.substr(i, j - i), &run, space ? Piece::Kind::Space : Piece::Kind::Word});
            i = j;
        }
    }
    return pieces;
}

void Append(TextLine& line, std::string_view text, const TextRun& style, float width,
            const FontMetrics& metrics) {
    line.height = std::max(line.height, metrics.LineHeight(style.size));
    if (!line.runs.empty() && SameStyle(line.runs.back().run, style)) {
        line.runs.back().run.text += text;
        line.runs.back().width += width;
    } else {
        TextRun run = style;
        run.text = std::string(text);
        // The line's width so far is where the new run starts, so it is read before `width` is
        // added below.
        line.runs.push_back({run, line.width, width});
    }
    line.width += width;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base, bool rich) {
    std::vector<TextRun> runs;
    StyleStack styles{base};
    TextRun current = styles.Current();
    // Works with `current`, the style in force before the tag being handled. Empty stretches
    // between adjacent tags make no run.
    auto emit = [&](std::string_view raw) {
        if (raw.empty())
            return;
        std::string piece = rich ? Unescape(raw) : std::string(raw);
        if (!runs.empty() && SameStyle(runs.back(), current))
            runs.back().text += piece;
        else {
            runs.push_back(current);
            runs.back().text = std::move(piece);
        }
    };
    std::size_t start = 0;
    // Without `rich` the loop never runs, and the whole text goes out as one run with its entities
    // untouched.
    for (std::size_t i = 0; rich && i < text.size(); ++i) {
        if (text[i] != '<')
            continue;
        // With no '>' ahead, no later tag can close either, so the rest is text.
        std::size_t close = text.find('>', i);
        if (close == std::string_view::npos)
            break;
        // A '<' that opens no known tag stays text: `start` does not move, and the search resumes
        // one character on, so a real tag that ends at the same '>' is still found.
        if (!styles.Apply(text.substr(i + 1, close - i - 1)))
            continue;
        // The text before the tag takes the old style, so this must come before `current` changes.
        emit(text.substr(start, i - start));
        current = styles.Current();
        start = close + 1;
        i = close;
    }
    emit(text.substr(start));
    return runs;
}

std::string RichText::Plain(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text, TextRun{}, true))
        plain += run.text;
    return plain;
}

std::vector<TextLine> RichText::Layout(const std::vector<TextRun>& runs, float width,
                                       const FontMetrics& metrics) {
    // Starts with one line, so even empty text yields a line with a height.
    std::vector<TextLine> lines(1);
    float baseSize = runs.empty() ? 0 : runs.front().size;
    std::vector<Piece> pieces = Pieces(runs);
    bool wrapped = false;  // the current line began by wrapping, not at a line break
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& piece = pieces[i];
        if (piece.kind == Piece::Kind::Break) {
            // A line with nothing on it takes its height from the style of its break.
            if (lines.back().height == 0)
                lines.back().height = metrics.LineHeight(piece.style->size);
            lines.emplace_back();
            wrapped = false;
            ++i;
            continue;
        }
        if (piece.kind == Piece::Kind::Space) {
            // Spaces that would start a wrapped line are dropped.
            if (!(wrapped && lines.back().runs.empty()))
                Append(lines.back(), piece.text, *piece.style,
                       metrics.Width(piece.text, piece.style->size, piece.style->bold), metrics);
            ++i;
            continue;
        }
        // A word may run over several styles: measure it whole.
        std::size_t end = i;
        float wordWidth = 0;
        while (end < pieces.size() && pieces[end].kind == Piece::Kind::Word) {
            wordWidth += metrics.Width(pieces[end].text, pieces[end].style->size, pieces[end].style->bold);
            ++end;
        }
        TextLine& line = lines.back();
        // With width 100, a line of 60 takes a word of 40 but wraps one of 45; the 0.01 absorbs
        // float rounding. A width of 0 or less never wraps, and a word too long for an empty line
        // is put there whole and runs over.
        if (width > 0 && !line.runs.empty() && line.width + wordWidth > width + 0.01f) {
            // Trailing spaces do not count against the line.
            while (!line.runs.empty() && line.runs.back().run.text.ends_with(' ')) {
                auto& last = line.runs.back();
                float space = metrics.Width(" ", last.run.size, last.run.bold);
                last.run.text.pop_back();
                last.width -= space;
                line.width -= space;
                // Dropping the emptied run lets the loop go on to spaces at the end of the run
                // before it, which may have another style.
                if (last.run.text.empty())
                    line.runs.pop_back();
            }
            // Growing the vector invalidates `line`, so the code below goes through lines.back().
            lines.emplace_back();
            wrapped = true;
        }
        for (std::size_t k = i; k < end; ++k)
            Append(lines.back(), pieces[k].text, *pieces[k].style,
                   metrics.Width(pieces[k].text, pieces[k].style->size, pieces[k].style->bold), metrics);
        i = end;
    }
    // Catches lines that got neither text nor a break, such as the last one after a final line
    // break; they take the first run's size.
    for (TextLine& line : lines)
        if (line.height == 0)
            line.height = metrics.LineHeight(baseSize);
    return lines;
}

}  // namespace korv::engine
