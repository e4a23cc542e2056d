#pragma once

#include <string>
#include <string_view>

namespace korv::text {

/// Small helpers on the texts of the scenes.
class StringExtension {
public:
    /// The text with every backslash-n pair turned into a line break; empty for an empty text.
    static std::string ParceNewLine(std::string_view text);
    /// The key's text in the current language.
    static std::string Translate(std::string_view key);
};

}  // namespace korv::text
