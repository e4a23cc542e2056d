#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/Enum.h"

namespace korv::data {

/// The error of a member name that names no member of its enumeration.
class EnumParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The member with exactly this name (case-sensitive); throws EnumParseError when it names none.
template <class E>
E ParseMemberName(std::string_view text) {
    if (auto value = EnumParse<E>(text))
        return *value;
    throw EnumParseError("Requested value '" + std::string(text) + "' was not found in " +
                         std::string(EnumTypeName<E>()) + ".");
}

}  // namespace korv::data
