#pragma once

#include <string>

namespace korv::data {

class Guid {
public:
    /// A new random GUID in its 36-character lower-case hyphenated form.
    static std::string NewGuid();
    /// True for text in that form.
    static bool IsWellFormed(const std::string& text);
};

}  // namespace korv::data
