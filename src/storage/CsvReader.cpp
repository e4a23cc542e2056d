/*
 * Turns CSV text into records in one forward pass, driven by a single position and line counter.
 * Records asks Cell for one cell at a time, Cell hands quoted cells on to Quoted, and both stop at
 * the comma, line feed or end of text that follows, which Records then steps over. A syntax error
 * throws out of the whole pass, so no partial list comes back.
 */
#include "storage/CsvReader.h"

namespace korv::storage {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Trimmed(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF"))
            text_.remove_prefix(3);
    }

    std::vector<CsvRecord> Records() {
        std::vector<CsvRecord> records;
        while (pos_ < text_.size()) {
            CsvRecord record{line_, {}};
            bool more = true;
            while (more) {
                record.cells.push_back(Cell(record.line, static_cast<int>(record.cells.size()) + 1));
                // A comma promises another cell even at the end of the text: "a," gives two cells,
                // the second empty, while "a" and a line feed give one record of one cell.
                more = pos_ < text_.size() && text_[pos_] == ',';
                ++pos_;  // the comma or the line feed
            }
            ++line_;
            // A line holding only "" is kept as a record, because its one cell is quoted.
            bool blank = record.cells.size() == 1 && !record.cells[0].quoted && record.cells[0].text.empty();
            if (!blank)
                records.push_back(std::move(record));
        }
        return records;
    }

private:
    bool AtCellEnd() const { return pos_ >= text_.size() || text_[pos_] == ',' || text_[pos_] == '\n'; }

    CsvCell Cell(int recordLine, int cell) {
        std::size_t start = pos_;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '"')
            return Quoted(cell);
        while (!AtCellEnd()) {
            if (text_[pos_] == '"')
                throw CsvSyntaxError(recordLine, cell,
                                     "a double quote inside a cell that does not start with one");
            ++pos_;
        }
        return {Trimmed(text_.substr(start, pos_ - start)), false};
    }

    CsvCell Quoted(int cell) {
        int openedOn = line_;
        ++pos_;
        std::string text;
        for (;;) {
            if (pos_ >= text_.size())
                throw CsvSyntaxError(openedOn, cell, "a quoted cell is not closed");
            char c = text_[pos_++];
            if (c == '"') {
                // Inside quotes, a""b becomes a"b: the first quote meets the second, one is stored
                // and both are passed.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    text += '"';
                    ++pos_;
                    continue;
                }
                break;
            }
            // Records counts only the line feed that ends a record, so those inside quotes must be
            // counted here to keep later line numbers right.
            if (c == '\n')
                ++line_;
            text += c;
        }
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        if (!AtCellEnd())
            throw CsvSyntaxError(line_, cell, "text after the closing double quote of a cell");
        return {std::move(text), true};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> CsvReader::Parse(std::string_view text) {
    return Parser(text).Records();
}

}  // namespace korv::storage
