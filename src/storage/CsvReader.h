#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korv::storage {

struct CsvCell {
    std::string text;
    /// Written between double quotes; its text is kept exactly, spaces included.
    bool quoted = false;
};

struct CsvRecord {
    /// The line, from 1, on which the record starts.
    int line = 0;
    std::vector<CsvCell> cells;
};

/// A quote left open or a stray quote; with the line and the cell (from 1) where it is.
class CsvSyntaxError : public std::runtime_error {
public:
    CsvSyntaxError(int line, int cell, const std::string& message)
        : std::runtime_error(message), line_(line), cell_(cell) {}
    int Line() const { return line_; }
    int Cell() const { return cell_; }

private:
    int line_;
    int cell_;
};

/// Comma-separated values as RFC 4180 writes them: a cell in double quotes may hold commas, line
/// breaks and doubled double quotes (one quote each); `""` is an empty cell. Records end at LF or
/// CRLF. Unquoted cells lose their surrounding blanks; blank lines are skipped, so a final newline
/// is fine. A leading UTF-8 byte order mark is ignored.
class CsvReader {
public:
    static std::vector<CsvRecord> Parse(std::string_view text);
};

}  // namespace korv::storage
