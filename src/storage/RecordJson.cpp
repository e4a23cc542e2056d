/*
 * Writes single values as JSON text and reads them back from parsed nodes. The Append functions
 * add to the end of the caller's string, so a record is built up piece by piece without a tree.
 * The Read functions test the node's kind before converting and throw SaveFormatError with an
 * empty field, leaving it to the caller, as ReadColor does, to supply the name.
 */
#include "storage/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace korv::storage {

namespace {

std::string Found(const ParsedJson& json) {
    return std::string(", found ") + json.type_name();
}

}  // namespace

void RecordJson::AppendInt(std::string& out, int value) {
    // Room for the longest value, -2147483648, which takes 11 characters, so the conversion cannot
    // run out of space.
    char text[16];
    auto written = std::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
}

// A float goes out as its shortest decimal text (0.1, not 0.100000001), read as a double and
// written as the library writes doubles, so it reads back as the same float.
void RecordJson::AppendFloat(std::string& out, float value) {
    // JSON has no NaN or infinity. The null written instead is refused by ReadFloat, but ReadColor
    // skips it and keeps the channel's present value.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, value);
    // Widening the float directly would expose its binary error: 0.1f would come out as
    // 0.10000000149011612. Going through the text "0.1" gives the double 0.1. The buffer can then
    // be reused, as its text has been parsed.
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    char* end = nlohmann::detail::to_chars(text, text + sizeof text, shortest);
    out.append(text, end);
}

void RecordJson::AppendColor(std::string& out, const data::Color& color) {
    out += "{\"r\":";
    AppendFloat(out, color.r);
    out += ",\"g\":";
    AppendFloat(out, color.g);
    out += ",\"b\":";
    AppendFloat(out, color.b);
    out += ",\"a\":";
    AppendFloat(out, color.a);
    out += '}';
}

// The byte length, 2 to 4, of the multi-byte UTF-8 sequence at the start of the text, or 0 when it
// is malformed. The text must not be empty. An ASCII lead gives 0 as well, so callers handle those
// bytes themselves.
std::size_t RecordJson::SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The bounds for the second byte, narrowed for four leads: E0 and F0 exclude overlong forms,
    // ED excludes surrogates, and F4 stops at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text, such as a lone 0xC3, is malformed.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(i) < low || byte(i) > high)
            return 0;
        // The narrowed bounds hold for the second byte only; later bytes take the full
        // continuation range.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

namespace {

// The library's two-character escapes; none for any other byte.
const char* ShortEscape(unsigned char byte) {
    switch (byte) {
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default:
            return nullptr;
    }
}

// The text escaped as the library escapes it without ensure_ascii; false when it is not UTF-8.
// Runs of bytes that need no escape are copied whole.
bool AppendEscaped(std::string& out, std::string_view text) {
    // Remembered so that a failure can drop whatever was already appended and leave the output as
    // it came.
    const std::size_t start = out.size();
    std::size_t run = 0;
    std::size_t i = 0;
    // Copies the bytes from run up to, but not including, i; it must therefore be called before i
    // moves past an escaped byte.
    const auto flush = [&] { out.append(text.substr(run, i - run)); };
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = RecordJson::SequenceLength(text.substr(i));
            if (length == 0) {
                out.resize(start);
                return false;
            }
            i += length;
            continue;
        }
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            ++i;
            continue;
        }
        flush();
        if (const char* escape = ShortEscape(byte)) {
            out += escape;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        }
        run = ++i;
    }
    flush();
    return true;
}

}  // namespace

// A text that is not UTF-8 goes through the library itself, so its error or its replacement
// bytes are exactly the library's.
void RecordJson::AppendString(std::string& out, const std::string& text, BadText badText) {
    out += '"';
    if (AppendEscaped(out, text)) {
        out += '"';
        return;
    }
    // The failed attempt left only the opening quote behind; it goes too, because dump writes its
    // own pair.
    out.pop_back();
    const Json value(text);
    // Without REPLACE the strict dump throws the library's exception on the bad bytes.
    out += badText == BadText::REPLACE ? value.dump(-1, ' ', false, Json::error_handler_t::replace)
                                       : value.dump();
}

bool RecordJson::ReadBool(const ParsedJson& json) {
    if (!json.is_boolean())
        throw SaveFormatError("", "expected true or false" + Found(json));
    return json.get<bool>();
}

int RecordJson::ReadInt(const ParsedJson& json) {
    constexpr auto MAX = std::numeric_limits<int>::max();
    constexpr auto MIN = std::numeric_limits<int>::min();
    // Tested first because is_number_integer is true for unsigned numbers too. 3000000000 passes
    // this test, fails the limit and falls through to the range error at the end; 2.0 is a
    // floating-point node and is refused as not whole.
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
    // Whole numbers are accepted as well: 1 reads as 1.0.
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
    // A channel that is absent or null keeps the value the caller's color already has, and other
    // keys are ignored. Channels are assigned one by one, so a failure at "b" leaves "r" and "g"
    // already changed.
    for (auto [name, channel] :
         {std::pair{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}) {
        auto found = json.find(name);
        if (found == json.end() || found->is_null())
            continue;
        try {
            *channel = ReadFloat(*found);
        } catch (const SaveFormatError& e) {
            // ReadFloat cannot know which channel it was given, so the name is supplied here.
            throw e.Within(name);
        }
    }
}

void RecordJson::ExpectArray(const ParsedJson& json, std::size_t requiredSize) {
    if (!json.is_array())
        throw SaveFormatError("", "expected a list" + Found(json));
    // ANY_SIZE switches the length test off, so an empty list passes too.
    if (requiredSize != ANY_SIZE && json.size() != requiredSize)
        throw SaveFormatError("", "expected " + std::to_string(requiredSize) + " entries, found " +
                                      std::to_string(json.size()));
}

void RecordJson::ExpectObject(const ParsedJson& json) {
    if (!json.is_object())
        throw SaveFormatError("", "expected a record" + Found(json));
}

// Does not return: it throws for a number that the caller found to match no member.
void RecordJson::FailEnum(std::string_view typeName, int number) {
    throw SaveFormatError("", std::string(typeName) + " has no member " + std::to_string(number));
}

}  // namespace korv::storage
