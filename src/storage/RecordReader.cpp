#include "storage/RecordReader.h"

#include <charconv>
#include <cstdint>

namespace korv::storage {

namespace {

// Deeper unknown values than this are left to the tree.
constexpr int MAX_SKIPPED_DEPTH = 64;

struct Refused {};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The index of the key among the names, looked for from where it is expected; END when unknown.
std::size_t Lookup(std::span<const std::string_view> names, std::string_view key, std::size_t expected) {
    for (std::size_t i = expected; i < names.size(); ++i)
        if (names[i] == key)
            return i;
    for (std::size_t i = 0; i < expected && i < names.size(); ++i)
        if (names[i] == key)
            return i;
    return static_cast<std::size_t>(-1);
}

}  // namespace

void RecordReader::Refuse() {
    throw Refused{};
}

// The library's whitespace, and nothing else.
void RecordReader::SkipSpace() {
    if (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) > ' ')
        return;
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return;
        ++at_;
    }
}

char RecordReader::Peek() {
    SkipSpace();
    if (at_ == text_.size())
        Refuse();
    return text_[at_];
}

void RecordReader::Expect(char token) {
    if (Peek() != token)
        Refuse();
    ++at_;
}

void RecordReader::ExpectEnd() {
    SkipSpace();
    if (at_ != text_.size())
        Refuse();
}

bool RecordReader::SkipNull() {
    if (Peek() != 'n')
        return false;
    if (text_.substr(at_, 4) != "null")
        Refuse();
    at_ += 4;
    return true;
}

bool RecordReader::ReadBool() {
    const char c = Peek();
    if (c == 't' && text_.substr(at_, 4) == "true") {
        at_ += 4;
        return true;
    }
    if (c == 'f' && text_.substr(at_, 5) == "false") {
        at_ += 5;
        return false;
    }
    Refuse();
}

// A number as the grammar has it: a sign, no leading zeros, an optional fraction and exponent.
// Whole numbers are those without fraction or exponent, as the library tells them apart.
std::string_view RecordReader::ScanNumber(bool& whole) {
    const std::size_t start = at_;
    const auto digits = [&] {
        const std::size_t first = at_;
        while (at_ < text_.size() && IsDigit(text_[at_]))
            ++at_;
        if (at_ == first)
            Refuse();
    };
    if (at_ < text_.size() && text_[at_] == '-')
        ++at_;
    if (at_ < text_.size() && text_[at_] == '0')
        ++at_;
    else
        digits();
    whole = true;
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        digits();
        whole = false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
            ++at_;
        digits();
        whole = false;
    }
    return text_.substr(start, at_ - start);
}

int RecordReader::ReadInt() {
    Peek();
    bool whole = false;
    const std::string_view number = ScanNumber(whole);
    if (!whole)
        Refuse();
    int value = 0;
    const auto end = number.data() + number.size();
    const auto [ptr, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || ptr != end)
        Refuse();
    return value;
}

// A whole number becomes a double as the library's 64-bit one does: -0 is 0. Any other goes
// through the correctly rounded decimal reading, as strtod reads it; out of range is refused.
float RecordReader::ReadFloat() {
    Peek();
    bool whole = false;
    const std::string_view number = ScanNumber(whole);
    const auto end = number.data() + number.size();
    if (whole) {
        std::int64_t integer = 0;
        const auto [ptr, error] = std::from_chars(number.data(), end, integer);
        if (error == std::errc() && ptr == end)
            return static_cast<float>(static_cast<double>(integer));
    }
    double value = 0.0;
    const auto [ptr, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || ptr != end)
        Refuse();
    return static_cast<float>(value);
}

// Runs without escapes are copied whole; bytes are checked as UTF-8 as the library checks them.
void RecordReader::ReadString(std::string& out) {
    Expect('"');
    out.clear();
    std::size_t run = at_;
    while (true) {
        if (at_ >= text_.size())
            Refuse();
        const auto byte = static_cast<unsigned char>(text_[at_]);
        if (byte == '"')
            break;
        if (byte >= 0x80) {
            const std::size_t length = RecordJson::SequenceLength(text_.substr(at_));
            if (length == 0)
                Refuse();
            at_ += length;
            continue;
        }
        if (byte < 0x20)
            Refuse();
        if (byte != '\\') {
            ++at_;
            continue;
        }
        out.append(text_.substr(run, at_ - run));
        if (++at_ >= text_.size())
            Refuse();
        const char escape = text_[at_++];
        switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t point = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = at_ < text_.size() ? HexDigit(text_[at_++]) : -1;
                    if (digit < 0)
                        Refuse();
                    point = point * 16 + static_cast<char32_t>(digit);
                }
                // Surrogate pairs never come from the writer; the tree reads them.
                if (point >= 0xD800 && point <= 0xDFFF)
                    Refuse();
                AppendUtf8(out, point);
                break;
            }
            default:
                Refuse();
        }
        run = at_;
    }
    out.append(text_.substr(run, at_ - run));
    ++at_;
}

// A key as it stands in the text: one with an escape is left to the tree.
std::string_view RecordReader::ReadKey() {
    Expect('"');
    const std::size_t start = at_;
    while (true) {
        if (at_ >= text_.size())
            Refuse();
        const auto byte = static_cast<unsigned char>(text_[at_]);
        if (byte == '"')
            break;
        if (byte < 0x20 || byte == '\\')
            Refuse();
        if (byte >= 0x80) {
            const std::size_t length = RecordJson::SequenceLength(text_.substr(at_));
            if (length == 0)
                Refuse();
            at_ += length;
        } else {
            ++at_;
        }
    }
    const std::string_view key = text_.substr(start, at_ - start);
    ++at_;
    return key;
}

void RecordReader::SkipString() {
    std::string ignored;
    ReadString(ignored);
}

// An unknown key's value, checked as strictly as a read one.
void RecordReader::SkipValue(int depth) {
    if (depth > MAX_SKIPPED_DEPTH)
        Refuse();
    switch (Peek()) {
        case '{': {
            ++at_;
            if (Peek() == '}') {
                ++at_;
                return;
            }
            while (true) {
                ReadKey();
                Expect(':');
                SkipValue(depth + 1);
                if (Peek() != ',')
                    break;
                ++at_;
            }
            Expect('}');
            return;
        }
        case '[':
            for (bool more = OpenList(); more; more = NextElement())
                SkipValue(depth + 1);
            return;
        case '"':
            SkipString();
            return;
        case 't':
        case 'f':
            ReadBool();
            return;
        case 'n':
            SkipNull();
            return;
        default:
            ReadFloat();
    }
}

void RecordReader::ReadColor(data::Color& color) {
    static constexpr std::string_view CHANNELS[] = {"r", "g", "b", "a"};
    ObjectWalk walk{CHANNELS};
    OpenObject(walk);
    ReadField(walk, 0, color.r);
    ReadField(walk, 1, color.g);
    ReadField(walk, 2, color.b);
    ReadField(walk, 3, color.a);
    CloseObject(walk);
}

bool RecordReader::OpenList() {
    Expect('[');
    if (Peek() != ']')
        return true;
    ++at_;
    return false;
}

// After a list element or an object member: true past a comma, false past the closing mark.
bool RecordReader::MoreBefore(char close) {
    const char c = Peek();
    ++at_;
    if (c == ',')
        return true;
    if (c != close)
        Refuse();
    return false;
}

bool RecordReader::NextElement() {
    return MoreBefore(']');
}

void RecordReader::OpenObject(ObjectWalk& walk) {
    Expect('{');
    walk.next = 0;
    if (Peek() == '}') {
        ++at_;
        walk.next = END;
        return;
    }
    NextKey(walk);
}

// True when the next key is the field's; a key met after a later field's is refused.
bool RecordReader::At(ObjectWalk& walk, std::size_t index) {
    if (walk.next == END || walk.next > index)
        return false;
    if (walk.next < index)
        Refuse();
    return true;
}

bool RecordReader::ObjectEnds() {
    return !MoreBefore('}');
}

void RecordReader::AfterValue(ObjectWalk& walk) {
    if (ObjectEnds()) {
        walk.next = END;
        return;
    }
    ++walk.next;
    NextKey(walk);
}

// Reads keys until a known one (its value next) or the object's end, skipping unknown ones.
// On entry walk.next is where the key is expected.
void RecordReader::NextKey(ObjectWalk& walk) {
    // Field names are plain identifiers, so the expected one standing whole between quotes is
    // that key, with no escape in it.
    if (walk.next < walk.names.size()) {
        const std::string_view name = walk.names[walk.next];
        if (Peek() == '"' && text_.substr(at_ + 1, name.size()) == name &&
            text_.substr(at_ + 1 + name.size(), 1) == "\"") {
            at_ += name.size() + 2;
            Expect(':');
            return;
        }
    }
    while (true) {
        const std::string_view key = ReadKey();
        Expect(':');
        const std::size_t index = Lookup(walk.names, key, walk.next);
        if (index != END) {
            walk.next = index;
            return;
        }
        SkipValue(0);
        if (ObjectEnds()) {
            walk.next = END;
            return;
        }
    }
}

// Every known key was taken in its turn; one still waiting came out of order.
void RecordReader::CloseObject(const ObjectWalk& walk) {
    if (walk.next != END)
        Refuse();
}

}  // namespace korv::storage
