#pragma once

#include <nlohmann/json.hpp>

namespace korv::engine {

/// Documents keep their key order, so what is written reads back in the same order.
using Json = nlohmann::ordered_json;

}  // namespace korv::engine
