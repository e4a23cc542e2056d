// Cuts localization text into lines and lines into fields, then lays the fields out in a grid
// indexed by column first. SplitCsvGrid passes each line from SplitLines to SplitInto, which walks
// it with one PCRE2 pattern and has Unquote clean each captured field. The compiled pattern is
// shared by the whole process, while each thread has its own JIT stack. Matcher failures come back
// from SplitInto as negative codes, which SplitCsvLine and SplitCsvGrid turn into a MatchError or
// a handler call. The code unit width has to be defined before pcre2.h is included.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "text/CSVReader.h"

#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace korv::text {

namespace {

// Only the named group counts (no auto capture); the three alternatives share the name x.
constexpr std::string_view FIELD_PATTERN =
    R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re";

class FieldPattern {
public:
    FieldPattern() {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(FIELD_PATTERN.data()), FIELD_PATTERN.size(),
                              PCRE2_UTF | PCRE2_NO_AUTO_CAPTURE | PCRE2_DUPNAMES, &error, &offset, nullptr);
        if (!code_)
            throw std::logic_error("the localization field pattern does not compile");
        // JIT code is only a speed-up: where it is not available, pcre2_match runs the interpreter
        // on the same pattern.
        pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);
        pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &groups_);
    }
    ~FieldPattern() { pcre2_code_free(code_); }
    FieldPattern(const FieldPattern&) = delete;
    FieldPattern& operator=(const FieldPattern&) = delete;

    pcre2_code* Code() const { return code_; }
    std::uint32_t Groups() const { return groups_; }

private:
    pcre2_code* code_ = nullptr;
    std::uint32_t groups_ = 0;
};

const FieldPattern& Pattern() {
    static const FieldPattern pattern;
    return pattern;
}

// The JIT runs on a stack of its own: the default one ends a quoted text at about 1,364 characters.
// Each thread gets its own, as the JIT wants. A text too long even for it goes to the interpreter.
class JitStack {
public:
    static constexpr PCRE2_SIZE START = 32 * 1024;
    static constexpr PCRE2_SIZE MAXIMUM = 1024 * 1024;

    JitStack()
        : context_(pcre2_match_context_create(nullptr)),
          stack_(pcre2_jit_stack_create(START, MAXIMUM, nullptr)) {
        // With a null callback PCRE2 takes the last argument as the stack itself. If either
        // allocation failed, matching goes on with the default stack.
        if (context_ && stack_)
            pcre2_jit_stack_assign(context_, nullptr, stack_);
    }
    ~JitStack() {
        pcre2_jit_stack_free(stack_);
        pcre2_match_context_free(context_);
    }
    JitStack(const JitStack&) = delete;
    JitStack& operator=(const JitStack&) = delete;

    pcre2_match_context* Context() const { return context_; }

private:
    pcre2_match_context* context_;
    pcre2_jit_stack* stack_;
};

int Match(std::string_view line, std::size_t at, std::uint32_t options, pcre2_match_data* data) {
    thread_local const JitStack stack;
    auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
    const pcre2_code* code = Pattern().Code();
    int rc = pcre2_match(code, subject, line.size(), at, options, data, stack.Context());
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
        rc = pcre2_match(code, subject, line.size(), at, options | PCRE2_NO_JIT, data, stack.Context());
    return rc;
}

std::string MatchErrorText(int rc) {
    PCRE2_UCHAR buffer[256];
    // A negative result means an unknown code or a message too long for the buffer.
    if (pcre2_get_error_message(rc, buffer, sizeof buffer) < 0)
        return "error " + std::to_string(rc);
    return reinterpret_cast<const char*>(buffer);
}

struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(data); }
    pcre2_match_data* data;
};

// Plain parentheses do not capture, so the groups are 1 for an empty field, 2 for a quoted one and
// 3 for an unquoted one. Reordering the pattern's alternatives changes this number.
constexpr std::uint32_t BARE_GROUP = 3;

std::string Unquote(std::string_view raw, bool bare) {
    // A quoted empty cell is matched by the bare alternative as two quote characters.
    if (bare && raw == "\"\"")
        return {};
    std::string field;
    field.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        field += raw[i];
        // Skips the second quote of a pair: a ""b"" becomes a "b", and three quotes in a row
        // become two. Unquoted fields go through this too.
        if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"')
            ++i;
    }
    return field;
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    ++at;
    // Bytes of the form 10xxxxxx continue a UTF-8 character; in UTF mode PCRE2 needs a start
    // offset on a character boundary.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

}  // namespace

// The lines are views into text, so its buffer must outlive them. Empty text gives one empty line,
// and "a\n" gives "a" and an empty line.
std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

namespace {

// Appends the line's fields; the matcher's failure when it stops for another reason than finding
// no more of them, else 0.
int SplitInto(std::string_view line, std::vector<std::string>& fields) {
    const FieldPattern& pattern = Pattern();
    MatchData match(pattern.Code());
    std::size_t at = 0;
    std::uint32_t options = 0;
    // For "a,,b" the matches are "a,", then "," as an empty field, then "b"; at offset 4, the end,
    // nothing matches and the loop stops.
    while (at <= line.size()) {
        int rc = Match(line, at, options, match.data);
        if (rc == PCRE2_ERROR_NOMATCH) {
            if (options == 0)
                break;
            // Nothing but the empty match here: step over one character and go on.
            options = 0;
            at = NextCharacter(line, at);
            continue;
        }
        if (rc < 0)
            return rc;
        PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data);
        // The alternatives exclude each other, so one group is set per match, and its number tells
        // which kind of field was found.
        for (std::uint32_t group = 1; group <= pattern.Groups(); ++group) {
            if (ovector[2 * group] != PCRE2_UNSET) {
                std::string_view raw =
                    line.substr(ovector[2 * group], ovector[2 * group + 1] - ovector[2 * group]);
                fields.push_back(Unquote(raw, group == BARE_GROUP));
                break;
            }
        }
        bool empty = ovector[0] == ovector[1];
        at = ovector[1];
        // A match is empty before a line break still inside the line, as in "a\rb". Searching
        // again from the same offset would find it forever, so the next try must be non-empty and
        // start right here; when that fails, the break is stepped over.
        options = empty ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
    return 0;
}

std::string Failure(int rc, std::size_t fieldsFound) {
    return "the field matcher stopped after " + std::to_string(fieldsFound) +
           " fields: " + MatchErrorText(rc);
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    if (int rc = SplitInto(line, fields))
        throw MatchError(Failure(rc, fields.size()));
    return fields;
}

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view text, const MatchErrorHandler& onError) {
    std::vector<std::string_view> lines = SplitLines(text);
    std::vector<std::vector<std::string>> split;
    split.reserve(lines.size());
    std::size_t width = 0;
    for (std::size_t y = 0; y < lines.size(); ++y) {
        std::vector<std::string>& fields = split.emplace_back();
        if (int rc = SplitInto(lines[y], fields)) {
            if (!onError)
                throw MatchError("line " + std::to_string(y + 1) + ": " + Failure(rc, fields.size()));
            onError(y + 1, Failure(rc, fields.size()));
        }
        width = std::max(width, split.back().size());
    }
    // "a,b\nc" gives two columns of three cells: a, c, empty and b, empty, empty.
    Grid grid(width, std::vector<std::string>(lines.size() + 1));
    for (std::size_t y = 0; y < split.size(); ++y)
        for (std::size_t x = 0; x < split[y].size(); ++x)
            grid[x][y] = std::move(split[y][x]);
    return grid;
}

}  // namespace korv::text
