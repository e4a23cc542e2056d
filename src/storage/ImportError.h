#pragma once

#include <stdexcept>
#include <string>

namespace korv::storage {

/// Why a content source cannot be imported: the file, and where the fault lies in it (line and cell
/// from 1; 0 when the fault is the whole file).
class ImportError : public std::runtime_error {
public:
    ImportError(const std::string& file, int line, int cell, const std::string& field,
                const std::string& message)
        : std::runtime_error(Format(file, line, cell, field, message)),
          file_(file),
          line_(line),
          cell_(cell) {}

    const std::string& File() const { return file_; }
    int Line() const { return line_; }
    int Cell() const { return cell_; }

private:
    static std::string Format(const std::string& file, int line, int cell, const std::string& field,
                              const std::string& message) {
        std::string where = file;
        if (line > 0)
            where += " line " + std::to_string(line);
        if (cell > 0)
            where += ", cell " + std::to_string(cell) + (field.empty() ? "" : " (" + field + ")");
        return where + ": " + message;
    }

    std::string file_;
    int line_;
    int cell_;
};

}  // namespace korv::storage
