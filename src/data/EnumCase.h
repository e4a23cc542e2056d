#pragma once

#include <string>

#include "data/Enum.h"

namespace korv::data {

/// Member names in the casings that descriptions and text keys use. ASCII case mapping only,
/// so a key never depends on the device's culture.
class EnumCase {
public:
    /// "competence" for COMPETENCE; the number for a value that names no member.
    template <class E>
    static std::string Lower(E value) {
        std::string text = EnumToString(value);
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

    /// "Novice" for NOVICE: lower case with a capital first letter.
    template <class E>
    static std::string Capitalized(E value) {
        std::string text = Lower(value);
        if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
        return text;
    }
};

}  // namespace korv::data
