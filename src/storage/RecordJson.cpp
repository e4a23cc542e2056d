#include "storage/RecordJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace korv::storage {

namespace {

std::string Found(const ParsedJson& json) {
    return std::string(", found ") + json.type_name();
}

}  // namespace

// A float goes out as its shortest decimal text (0.1, not 0.100000001), which reads back as
// the same float.
Json RecordJson::WriteFloat(float value) {
    if (!std::isfinite(value))
        return Json(static_cast<double>(value));
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return Json(shortest);
}

Json RecordJson::WriteColor(const data::Color& color) {
    Json json = Json::object();
    json["r"] = WriteFloat(color.r);
    json["g"] = WriteFloat(color.g);
    json["b"] = WriteFloat(color.b);
    json["a"] = WriteFloat(color.a);
    return json;
}

bool RecordJson::ReadBool(const ParsedJson& json) {
    if (!json.is_boolean())
        throw SaveFormatError("", "expected true or false" + Found(json));
    return json.get<bool>();
}

int RecordJson::ReadInt(const ParsedJson& json) {
    constexpr auto MAX = std::numeric_limits<int>::max();
    constexpr auto MIN = std::numeric_limits<int>::min();
    if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(MAX))
            return static_cast<int>(number);
    } else if (json.is_number_integer()) {
        auto number = json.get<std::int64_t>();
        if (number >= MIN && number <= MAX)
            return static_cast<int>(number);
    } else {
        throw SaveFormatError("", "expected a whole number" + Found(json));
    }
    throw SaveFormatError("", "the number " + json.dump() + " is outside the 32-bit range");
}

float RecordJson::ReadFloat(const ParsedJson& json) {
    if (!json.is_number())
        throw SaveFormatError("", "expected a number" + Found(json));
    return static_cast<float>(json.get<double>());
}

std::string RecordJson::ReadString(const ParsedJson& json) {
    if (!json.is_string())
        throw SaveFormatError("", "expected a text" + Found(json));
    return json.get<std::string>();
}

void RecordJson::ReadColor(const ParsedJson& json, data::Color& color) {
    ExpectObject(json);
    for (auto [name, channel] :
         {std::pair{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}) {
        auto found = json.find(name);
        if (found == json.end() || found->is_null())
            continue;
        try {
            *channel = ReadFloat(*found);
        } catch (const SaveFormatError& e) {
            throw e.Within(name);
        }
    }
}

void RecordJson::ExpectArray(const ParsedJson& json, std::size_t requiredSize) {
    if (!json.is_array())
        throw SaveFormatError("", "expected a list" + Found(json));
    if (requiredSize != ANY_SIZE && json.size() != requiredSize)
        throw SaveFormatError("", "expected " + std::to_string(requiredSize) + " entries, found " +
                                      std::to_string(json.size()));
}

void RecordJson::ExpectObject(const ParsedJson& json) {
    if (!json.is_object())
        throw SaveFormatError("", "expected a record" + Found(json));
}

void RecordJson::FailEnum(std::string_view typeName, int number) {
    throw SaveFormatError("", std::string(typeName) + " has no member " + std::to_string(number));
}

}  // namespace korv::storage
