/*
 * Turns a JSON value into an Argument and renders arguments and their kinds as words for messages.
 * ArgumentFromJson picks the variant alternative from the JSON type, and KindOf later recovers the
 * kind from the alternative's index, so ArgumentKind and the variant must list their cases in the
 * same order.
 */
#include "engine/Argument.h"

#include <stdexcept>

namespace korv::engine {

const char* ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Int:
            return "an int";
        case ArgumentKind::Float:
            return "a float";
        case ArgumentKind::Bool:
            return "a bool";
        case ArgumentKind::Text:
            return "a text";
    }
    return "?";
}

std::string ArgumentToString(const Argument& argument) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(int v) const { return std::to_string(v); }
        // std::to_string writes six decimals, so 0.5 reads 0.500000.
        std::string operator()(float v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    };
    return std::visit(Visitor{}, argument);
}

Argument ArgumentFromJson(const Json& value) {
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return value.get<bool>();
    // Integers are tested first, since is_number is true for them too: 3 becomes an int and 3.0 a
    // float.
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_number())
        return value.get<float>();
    if (value.is_string())
        return value.get<std::string>();
    throw std::invalid_argument("an argument is a number, a bool or a text, not " + value.dump());
}

}  // namespace korv::engine
