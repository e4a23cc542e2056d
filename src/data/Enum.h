#pragma once

// Enumerations are declared from one list, so that their values, their names and their parsing
// cannot drift apart:
//
//   #define KORV_RARITY(X) X(COMMON, 1) X(UNCOMMON, 2) X(RARE, 3)
//   KORV_ENUM(Rarity, KORV_RARITY)
//
// A member whose name C++ reserves takes a trailing underscore (`NULL_`); its name is without it.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korv::data {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

constexpr std::string_view EnumMemberName(std::string_view identifier) {
    return identifier.ends_with('_') ? identifier.substr(0, identifier.size() - 1) : identifier;
}

template <class E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return decltype(KorvEnumInfo(E{}))::ENTRIES;
}

/// The member's exact name, or "" for a value that names no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value)
            return entry.name;
    return {};
}

/// The name, or the number for a value that names no member (as a debug text shows it).
template <class E>
std::string EnumToString(E value) {
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// The member with exactly this name (case-sensitive), if any.
template <class E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

template <class E>
constexpr bool EnumIsDefined(int value) {
    for (const auto& entry : EnumEntries<E>())
        if (static_cast<int>(entry.value) == value)
            return true;
    return false;
}

/// The member of this number; throws std::out_of_range when it names none (saves, database rows).
template <class E>
E EnumFromInt(int value) {
    if (!EnumIsDefined<E>(value))
        throw std::out_of_range(std::string(decltype(KorvEnumInfo(E{}))::TYPE_NAME) + " has no member " +
                                std::to_string(value));
    return static_cast<E>(value);
}

template <class E>
constexpr std::string_view EnumTypeName() {
    return decltype(KorvEnumInfo(E{}))::TYPE_NAME;
}

}  // namespace korv::data

#define KORV_ENUM_DECLARE_MEMBER(ident, number) ident = number,
#define KORV_ENUM_TABLE_ENTRY(ident, number) {E::ident, ::korv::data::EnumMemberName(#ident)},
#define KORV_ENUM_COUNT_ENTRY(ident, number) +1

#define KORV_ENUM(Type, LIST)                                                                              \
    enum class Type : int { LIST(KORV_ENUM_DECLARE_MEMBER) };                                              \
    struct Type##EnumInfo {                                                                                \
        using E = Type;                                                                                    \
        static constexpr std::string_view TYPE_NAME = #Type;                                               \
        static constexpr std::array<::korv::data::EnumEntry<Type>, 0 LIST(KORV_ENUM_COUNT_ENTRY)> ENTRIES{ \
            {LIST(KORV_ENUM_TABLE_ENTRY)}};                                                                \
    };                                                                                                     \
    constexpr Type##EnumInfo KorvEnumInfo(Type) {                                                          \
        return {};                                                                                         \
    }
