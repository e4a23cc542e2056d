#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/Enum.h"

namespace korv::data {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept KorvEnum = std::is_enum_v<T> && requires(T value) {
    KorvEnumInfo(value);
};

template <class T>
concept KeyValueRange = std::ranges::range<T> && requires(std::ranges::range_value_t<T> entry) {
    entry.first;
    entry.second;
};

/// The one-line debug text of a record: its type's name and its main fields as name=value pairs,
/// in square brackets: "BaseItem [id=3, price=50, rarity=COMMON]".
class DebugText {
public:
    explicit DebugText(std::string_view typeName) : text_(typeName) { text_ += " ["; }

    template <class T>
    DebugText& Add(std::string_view name, const T& value) {
        if (!first_)
            text_ += ", ";
        first_ = false;
        text_ += name;
        text_ += '=';
        text_ += Of(value);
        return *this;
    }

    std::string Str() const { return text_ + "]"; }

    /// How a value shows in a debug text: booleans as True/False, enumerations by member name,
    /// floats in their shortest form, records by their own debug text, an absent value as "null",
    /// lists as "a,b," and dictionaries as "{k=v,k=v}".
    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (KorvEnum<T>) {
            return EnumToString(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (HasToString<T>) {
            return value.ToString();
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value.has_value() ? Of(*value) : std::string("null");
        } else if constexpr (KeyValueRange<T>) {
            return OfDictionary(value);
        } else {
            static_assert(std::ranges::range<T>, "no debug text for this type");
            return OfList(value);
        }
    }

    /// "*EMPTY*" for an empty list, else each element followed by ",".
    template <class Range>
    static std::string OfList(const Range& values) {
        if (std::ranges::empty(values))
            return "*EMPTY*";
        std::string text;
        for (const auto& value : values)
            text += Of(value) + ",";
        return text;
    }

    /// "{key=value,key=value}" in the dictionary's own order.
    template <class Map>
    static std::string OfDictionary(const Map& entries) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : entries) {
            if (!first)
                text += ",";
            first = false;
            text += Of(key) + "=" + Of(value);
        }
        return text + "}";
    }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace korv::data
