#pragma once

#include <string>
#include <string_view>

namespace korv::storage {

/// The save's scramble: every UTF-16 unit of the text exclusive-or'ed with one key below 256,
/// done in one pass over the UTF-8 bytes. A byte sequence that is not UTF-8 counts as one U+FFFD
/// per maximal ill-formed part, as the Unicode standard recommends.
class SaveScramble {
public:
    static std::string Apply(std::string_view utf8, char16_t key);
};

}  // namespace korv::storage
