#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Color.h"
#include "data/Enum.h"
#include "storage/RecordJson.h"

namespace korv::storage {

/// Fills a saved record straight from its JSON text in one pass, without the document's tree.
///
/// It takes the form that RecordJson::Append writes, as the save holds it: each record's keys in
/// field order, any of them missing or null, unknown keys anywhere, spaces between tokens. Every
/// other text is refused whole: keys out of order or repeated, escapes in keys, surrogate escapes,
/// a value of the wrong kind, a number out of range, an enumeration number that names no member,
/// a fixed array of the wrong length, a record's own error, or anything that does not parse. The
/// caller then reads the text through the tree (RecordJson::Read), which names the fault as the
/// game always has. What it takes, it reads exactly as RecordJson::Read reads the parsed tree.
class RecordReader {
public:
    /// True when the whole text was read into the value; false when it was refused, leaving the
    /// value partly filled.
    template <class T>
    static bool Read(std::string_view text, T& value);

private:
    // Where the walk through an object stands: its key names in field order and the index of
    // the key whose value comes next.
    struct ObjectWalk {
        std::span<const std::string_view> names;
        std::size_t next = 0;
    };
    static constexpr std::size_t END = static_cast<std::size_t>(-1);

    explicit RecordReader(std::string_view text) : text_(text) {}

    template <class T>
    void ReadValue(T& value, bool acceptCurrent);
    template <class Record>
    void ReadRecord(Record& record);
    template <class T>
    void ReadField(ObjectWalk& walk, std::size_t index, T& field);
    template <class T>
    static std::span<const std::string_view> FieldNames();

    [[noreturn]] static void Refuse();
    void SkipSpace();
    char Peek();
    void Expect(char token);
    void ExpectEnd();
    bool SkipNull();
    bool ReadBool();
    int ReadInt();
    float ReadFloat();
    void ReadString(std::string& out);
    std::string_view ReadKey();
    std::string_view ScanNumber(bool& whole);
    void SkipString();
    void SkipValue(int depth);
    void ReadColor(data::Color& color);
    bool OpenList();
    bool MoreBefore(char close);
    bool NextElement();

    void OpenObject(ObjectWalk& walk);
    bool At(ObjectWalk& walk, std::size_t index);
    bool ObjectEnds();
    void AfterValue(ObjectWalk& walk);
    void NextKey(ObjectWalk& walk);
    void CloseObject(const ObjectWalk& walk);

    std::string_view text_;
    std::size_t at_ = 0;
};

template <class T>
bool RecordReader::Read(std::string_view text, T& value) {
    RecordReader reader(text);
    try {
        reader.ReadValue(value, true);
        reader.ExpectEnd();
        return true;
    } catch (...) {
        // Refused, or a record's own error (a dictionary's repeated key): the tree names it.
        return false;
    }
}

template <class T>
void RecordReader::ReadValue(T& value, bool acceptCurrent) {
    if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool();
    } else if constexpr (std::is_same_v<T, int>) {
        value = ReadInt();
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(value);
    } else if constexpr (std::is_enum_v<T>) {
        const int number = ReadInt();
        if (!data::EnumIsDefined<T>(number) && !(acceptCurrent && number == static_cast<int>(value)))
            Refuse();
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat();
    } else if constexpr (std::is_same_v<T, data::Color>) {
        ReadColor(value);
    } else if constexpr (RecordJson::IsOptional<T>::value) {
        typename T::value_type read{};
        ReadValue(read, acceptCurrent);
        if constexpr (RecordJson::HAS_ID<typename T::value_type>)
            value = read.Id() == 0 ? std::nullopt : std::optional(std::move(read));
        else
            value = std::move(read);
    } else if constexpr (RecordJson::IsShared<T>::value) {
        auto read = std::make_shared<typename T::element_type>();
        ReadValue(*read, acceptCurrent);
        value = std::move(read);
    } else if constexpr (RecordJson::IsVector<T>::value) {
        value.clear();
        // Elements are read strictly: a new element has no default of its own to keep.
        for (bool more = OpenList(); more; more = NextElement())
            ReadValue(value.emplace_back(), false);
    } else if constexpr (RecordJson::IsArray<T>::value) {
        std::size_t count = 0;
        for (bool more = OpenList(); more; more = NextElement()) {
            if (count == value.size())
                Refuse();
            ReadValue(value[count++], false);
        }
        if (count != value.size())
            Refuse();
    } else {
        static_assert(SavedRecord<T>, "a saved field must be a value, a list or a record with VisitFields");
        ReadRecord(value);
    }
}

template <class Record>
void RecordReader::ReadRecord(Record& record) {
    ObjectWalk walk{FieldNames<Record>()};
    OpenObject(walk);
    std::size_t index = 0;
    record.VisitFields([&](std::string_view, auto& field) { ReadField(walk, index++, field); });
    CloseObject(walk);
}

// A null value keeps the field as it is, as a missing key does.
template <class T>
void RecordReader::ReadField(ObjectWalk& walk, std::size_t index, T& field) {
    if (!At(walk, index))
        return;
    if (!SkipNull())
        ReadValue(field, true);
    AfterValue(walk);
}

// The names come from a record made for the purpose, once per record type.
template <class T>
std::span<const std::string_view> RecordReader::FieldNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> found;
        const T record{};
        record.VisitFields([&](std::string_view name, const auto&) { found.push_back(name); });
        return found;
    }();
    return names;
}

}  // namespace korv::storage
