/*
 * Scans SVG text with a small tag reader and decides whether a picture can be used, returning its
 * size. Elements walks from one '<' to the next and keeps a flat list of start tags, without
 * matching end tags or nesting; Check then judges each of them and takes the size from the first,
 * the root. Past and StartTag move the shared position beyond what they consumed. Problems are
 * raised as ArtError without a file name, which the bundle reader adds.
 */
#include "bundler/SvgCheck.h"

#include <charconv>
#include <sstream>

namespace korv::tools {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameEnd(char c) {
    return IsSpace(c) || c == '/' || c == '>' || c == '=';
}

/// Skips from `i` past `end`; raises when the document ends first.
std::size_t Past(std::string_view text, std::size_t i, std::string_view end, std::string_view what) {
    std::size_t found = text.find(end, i);
    if (found == std::string_view::npos)
        throw ArtError("an unfinished " + std::string(what));
    return found + end.size();
}

// Expects i just after the '<' and leaves it just after the closing '>', where the next search
// starts.
SvgElement StartTag(std::string_view text, std::size_t& i) {
    SvgElement element;
    std::size_t start = i;
    while (i < text.size() && !IsNameEnd(text[i]))
        ++i;
    element.name = std::string(text.substr(start, i - start));
    for (;;) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        if (i >= text.size())
            throw ArtError("an unfinished <" + element.name + "> tag");
        // compare stops at the end of the text, so a '/' as the last character simply does not
        // match.
        if (text[i] == '>' || text.compare(i, 2, "/>") == 0) {
            i = Past(text, i, ">", "tag");
            return element;
        }
        std::size_t nameStart = i;
        while (i < text.size() && !IsNameEnd(text[i]))
            ++i;
        std::string name(text.substr(nameStart, i - nameStart));
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        // An empty name means a stray '/' or '='. The length test makes sure that a character
        // follows the '='. An attribute without a value is refused too.
        if (name.empty() || i + 1 >= text.size() || text[i] != '=')
            throw ArtError("a malformed attribute in <" + element.name + ">");
        ++i;
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        char quote = i < text.size() ? text[i] : '\0';
        if (quote != '"' && quote != '\'')
            throw ArtError("the attribute " + name + " of <" + element.name + "> is not quoted");
        // Looks for the same quote that opened the value, so a '>' or the other kind of quote may
        // stand inside it.
        std::size_t valueEnd = text.find(quote, i + 1);
        if (valueEnd == std::string_view::npos)
            throw ArtError("an unfinished attribute " + name);
        element.attributes[name] = std::string(text.substr(i + 1, valueEnd - i - 1));
        i = valueEnd + 1;
    }
}

/// A length in pixels: a number, optionally followed by "px".
float Pixels(const std::string& value, const char* what) {
    std::string_view digits = value;
    if (digits.ends_with("px"))
        digits.remove_suffix(2);
    float number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must fill the whole text, so "24px" gives 24 while "24em" and "50%" are refused.
    // Written as !(number > 0), the test refuses NaN as well as zero and negative sizes.
    if (error != std::errc() || end != digits.data() + digits.size() || !(number > 0))
        throw ArtError(std::string("the picture's ") + what + " \"" + value + "\" is not a size in pixels");
    return number;
}

SvgSize SizeOf(const SvgElement& root) {
    auto width = root.attributes.find("width");
    auto height = root.attributes.find("height");
    // Both must be present to count; with one missing the viewBox decides: "0 0 24 16" gives 24 by
    // 16.
    if (width != root.attributes.end() && height != root.attributes.end())
        return {Pixels(width->second, "width"), Pixels(height->second, "height")};
    auto viewBox = root.attributes.find("viewBox");
    if (viewBox == root.attributes.end())
        throw ArtError("the picture has neither width and height nor a viewBox");
    // The stream splits at white space, so a viewBox with commas between its numbers is refused.
    std::istringstream box(viewBox->second);
    float x, y, w, h;
    if (!(box >> x >> y >> w >> h) || !(w > 0) || !(h > 0))
        throw ArtError("the viewBox \"" + viewBox->second + "\" gives no size");
    return {w, h};
}

constexpr const char* GRADIENT_COORDINATES[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

// Elements the reader skips without a word, so the picture would show with parts missing.
constexpr const char* DROPPED_ELEMENTS[] = {"use", "image", "clipPath", "mask", "filter"};

bool IsPercentage(const std::string& value) {
    if (!value.ends_with('%'))
        return false;
    float number = 0;
    // Leaves out the '%', so "50%" passes while "%" alone or "5 0%" does not.
    const char* end = value.data() + value.size() - 1;
    auto [stop, error] = std::from_chars(value.data(), end, number);
    return error == std::errc() && stop == end;
}

}  // namespace

std::vector<SvgElement> SvgCheck::Elements(std::string_view text) {
    std::vector<SvgElement> elements;
    for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i)) {
        std::string_view rest = text.substr(i);
        // Comments and character data are tested before the general "<!" case, which would match
        // them too and stop at the first '>': in "<!-- <use> -->" it would end inside the comment.
        if (rest.starts_with("<!--"))
            i = Past(text, i + 4, "-->", "comment");
        else if (rest.starts_with("<![CDATA["))
            i = Past(text, i + 9, "]]>", "character data section");
        else if (rest.starts_with("<?") || rest.starts_with("<!") || rest.starts_with("</"))
            i = Past(text, i + 2, ">", "declaration or end tag");
        else {
            ++i;
            elements.push_back(StartTag(text, i));
        }
    }
    return elements;
}

SvgSize SvgCheck::Check(std::string_view text) {
    std::vector<SvgElement> elements = Elements(text);
    if (elements.empty() || elements.front().name != "svg")
        throw ArtError("the document is not an SVG picture");
    for (const SvgElement& element : elements) {
        if (element.name == "text" || element.name == "tspan" || element.name == "textPath")
            throw ArtError("the picture holds <" + element.name +
                           ">, which is not drawn: words go in the game's texts");
        for (const char* dropped : DROPPED_ELEMENTS)
            if (element.name == dropped)
                throw ArtError("the picture holds <" + element.name +
                               ">, which our reader drops: draw it with plain shapes");
        if (element.name != "linearGradient" && element.name != "radialGradient")
            continue;
        for (const char* coordinate : GRADIENT_COORDINATES) {
            // A missing coordinate passes; a percentage is demanded of those written out.
            auto it = element.attributes.find(coordinate);
            if (it != element.attributes.end() && !IsPercentage(it->second))
                throw ArtError("the gradient coordinate " + std::string(coordinate) + "=\"" + it->second +
                               "\" must be a percentage");
        }
    }
    return SizeOf(elements.front());
}

}  // namespace korv::tools
