#pragma once

#include <string>
#include <variant>

#include "engine/Json.h"

namespace korv::engine {

/// The one argument a handler reached by name may take: none, an int, a float, a bool or a text
/// (an enumeration member travels as its name).
using Argument = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgumentKind { None, Int, Float, Bool, Text };

inline ArgumentKind KindOf(const Argument& argument) {
    return static_cast<ArgumentKind>(argument.index());
}
const char* ArgumentKindName(ArgumentKind kind);
std::string ArgumentToString(const Argument& argument);
/// A document's argument: absent or null, a whole number, a number, true/false or a text.
/// Raises std::invalid_argument for anything else.
Argument ArgumentFromJson(const Json& value);

}  // namespace korv::engine
