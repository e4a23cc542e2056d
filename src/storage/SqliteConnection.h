#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/SqlValue.h"
#include "storage/SqliteStatement.h"

struct sqlite3;

namespace korv::storage {

/// One connection to an SQLite file; closed when it goes.
class SqliteConnection {
public:
    enum class OpenMode {
        /// Read and write a file that must already be there; a missing file is an error, never a new
        /// empty database.
        Existing,
        /// Read and write, making the file when it is missing (the importer's new database).
        Create,
    };

    SqliteConnection(const std::filesystem::path& path, OpenMode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// Prepares a statement; parameters go through SqliteStatement::Bind.
    std::unique_ptr<SqliteStatement> Prepare(const std::string& sql);
    /// Runs a statement without parameters and without rows.
    void Execute(const std::string& sql);
    /// Runs the statement with the values bound and returns each row's first column as text.
    std::vector<std::string> TextColumn(const std::string& sql, const std::vector<SqlValue>& values);

    /// Runs the work between BEGIN and COMMIT; any exception rolls everything back and propagates.
    template <class Work>
    void InTransaction(Work&& work) {
        Execute("BEGIN");
        try {
            work();
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
        Execute("COMMIT");
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
};

}  // namespace korv::storage
