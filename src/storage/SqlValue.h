#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace korv::storage {

/// A value bound to a statement's parameter. Enumerations are stored as their numbers, flags as 0 and 1.
using SqlValue = std::variant<std::int64_t, double, std::string>;

template <class V>
SqlValue ToSqlValue(const V& value) {
    if constexpr (std::is_enum_v<V>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<V, bool>) {
        return std::int64_t{value ? 1 : 0};
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<double>(value);
    } else {
        return std::string(value);
    }
}

}  // namespace korv::storage
