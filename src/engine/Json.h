#pragma once

#include <nlohmann/json.hpp>

namespace korv::engine {

/// Documents keep their key order, so what is written reads back in the same order.
using Json = nlohmann::ordered_json;

/// The list under `key`, or an empty one; a reference into the document, never a copy.
inline const Json& ListOf(const Json& object, const char* key) {
    static const Json empty = Json::array();
    if (!object.is_object())
        return empty;
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

}  // namespace korv::engine
