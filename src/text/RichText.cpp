/*
 * Escapes text in a single pass over its characters, so the ampersand of an inserted escape is not
 * escaped again.
 */
#include "text/RichText.h"

namespace korv::text {

std::string RichText::Plain(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            result += "&lt;";
        else if (c == '&')
            result += "&amp;";
        else
            result += c;
    }
    return result;
}

}  // namespace korv::text
