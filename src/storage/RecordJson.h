#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Color.h"
#include "data/Enum.h"
#include "storage/SaveFormatError.h"

namespace korv::storage {

/// The save's JSON as a tree with its keys in field order (the written form, as tests read it).
using Json = nlohmann::ordered_json;
/// The save's JSON as the tree reads it: the keys are looked up by name, so their order does not
/// matter.
using ParsedJson = nlohmann::json;

/// A record that hands its fields to the save, in declaration order, as v("fieldName", field).
template <class T>
concept SavedRecord = requires(const T& record) {
    record.VisitFields([](std::string_view, const auto&) {});
};

/// The writer of saved records and the reader of their parsed tree, driven by each record's
/// VisitFields, so the field list lives in the record alone. A save as written is read without
/// the tree by RecordReader, which keeps these rules; the tree reads every other text.
///
/// The form: an object per record with its fields' names as keys, in field order; enumerations
/// as their numbers; lists and fixed arrays as arrays; a colour as its r, g, b and a. An absent
/// nested record is written as a record of default values; reading a record whose id is 0 gives
/// it back absent, so after a load "absent" and "id 0" are one state and mean none. An absent
/// list is written empty and read back as an empty list. A shared record is written as its
/// record (a null one as defaults) and read back as a new shared record.
///
/// Reading fills a freshly made record: a key that is missing (or null) keeps the constructor's
/// value, unknown keys are ignored. A value of the wrong kind, an enumeration number that names
/// no member (other than the field's own default, such as the rarity 0 of an empty row) and a
/// fixed array of the wrong length raise SaveFormatError with the field's path.
class RecordJson {
public:
    /// What becomes of a text that is not UTF-8: the write fails (as the library's serializer
    /// throws), or its bad bytes become U+FFFD as the library replaces them.
    enum class BadText { FAIL, REPLACE };

    // The kinds of saved field, shared with RecordReader.
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsArray : std::false_type {};
    template <class T, std::size_t N>
    struct IsArray<std::array<T, N>> : std::true_type {};

    template <class T>
    static constexpr bool HAS_ID = requires(const T& record) {
        { record.Id() } -> std::convertible_to<int>;
    };

    /// Appends the value's compact JSON to the text: byte for byte what the library's serializer
    /// writes for it, without building its tree. Throws Json::type_error for a text that is not
    /// UTF-8 unless told to replace its bad bytes.
    template <class T>
    static void Append(std::string& out, const T& value, BadText badText);

    template <class T>
    static void Read(const ParsedJson& json, T& value) {
        ReadValue(json, value, true);
    }

    /// The length of the well-formed UTF-8 sequence at the front of the text, 0 when there is none.
    static std::size_t SequenceLength(std::string_view text);

private:
    template <class T>
    static void ReadValue(const ParsedJson& json, T& value, bool acceptCurrent);

    template <class Sequence>
    static void ReadElements(const ParsedJson& json, Sequence& values);

    static void AppendInt(std::string& out, int value);
    static void AppendFloat(std::string& out, float value);
    static void AppendColor(std::string& out, const data::Color& color);
    static void AppendString(std::string& out, const std::string& text, BadText badText);
    static bool ReadBool(const ParsedJson& json);
    static int ReadInt(const ParsedJson& json);
    static float ReadFloat(const ParsedJson& json);
    static std::string ReadString(const ParsedJson& json);
    static void ReadColor(const ParsedJson& json, data::Color& color);
    static constexpr std::size_t ANY_SIZE = static_cast<std::size_t>(-1);
    static void ExpectArray(const ParsedJson& json, std::size_t requiredSize = ANY_SIZE);
    static void ExpectObject(const ParsedJson& json);
    static void FailEnum(std::string_view typeName, int number);
};

template <class T>
void RecordJson::Append(std::string& out, const T& value, BadText badText) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int>) {
        AppendInt(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value, badText);
    } else if constexpr (std::is_enum_v<T>) {
        AppendInt(out, static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, data::Color>) {
        AppendColor(out, value);
    } else if constexpr (IsOptional<T>::value) {
        value ? Append(out, *value, badText) : Append(out, typename T::value_type{}, badText);
    } else if constexpr (IsShared<T>::value) {
        value ? Append(out, *value, badText) : Append(out, typename T::element_type{}, badText);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                out += ',';
            first = false;
            Append(out, element, badText);
        }
        out += ']';
    } else {
        static_assert(SavedRecord<T>, "a saved field must be a value, a list or a record with VisitFields");
        out += '{';
        bool first = true;
        // Field names are plain identifiers: they need no escaping.
        value.VisitFields([&](std::string_view name, const auto& field) {
            out += first ? "\"" : ",\"";
            first = false;
            out += name;
            out += "\":";
            Append(out, field, badText);
        });
        out += '}';
    }
}

template <class T>
void RecordJson::ReadValue(const ParsedJson& json, T& value, bool acceptCurrent) {
    if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_same_v<T, int>) {
        value = ReadInt(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = ReadString(json);
    } else if constexpr (std::is_enum_v<T>) {
        const int number = ReadInt(json);
        if (!data::EnumIsDefined<T>(number) && !(acceptCurrent && number == static_cast<int>(value)))
            FailEnum(data::EnumTypeName<T>(), number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat(json);
    } else if constexpr (std::is_same_v<T, data::Color>) {
        ReadColor(json, value);
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type read{};
        ReadValue(json, read, acceptCurrent);
        if constexpr (HAS_ID<typename T::value_type>)
            value = read.Id() == 0 ? std::nullopt : std::optional(std::move(read));
        else
            value = std::move(read);
    } else if constexpr (IsShared<T>::value) {
        auto read = std::make_shared<typename T::element_type>();
        ReadValue(json, *read, acceptCurrent);
        value = std::move(read);
    } else if constexpr (IsVector<T>::value) {
        ExpectArray(json);
        value.clear();
        value.resize(json.size());
        ReadElements(json, value);
    } else if constexpr (IsArray<T>::value) {
        ExpectArray(json, value.size());
        ReadElements(json, value);
    } else {
        static_assert(SavedRecord<T>, "a saved field must be a value, a list or a record with VisitFields");
        ExpectObject(json);
        value.VisitFields([&json](std::string_view name, auto& field) {
            auto found = json.find(name);
            if (found == json.end() || found->is_null())
                return;
            try {
                ReadValue(*found, field, true);
            } catch (const SaveFormatError& e) {
                throw e.Within(std::string(name));
            } catch (const std::exception& e) {
                throw SaveFormatError(std::string(name), e.what());
            }
        });
    }
}

// Elements of a list are read strictly: a new element has no default of its own to keep.
template <class Sequence>
void RecordJson::ReadElements(const ParsedJson& json, Sequence& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        try {
            ReadValue(json[i], values[i], false);
        } catch (const SaveFormatError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
}

}  // namespace korv::storage
