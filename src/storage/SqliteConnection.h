#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "storage/SqlValue.h"
#include "storage/SqliteStatement.h"

struct sqlite3;

namespace korv::storage {

/// A statement handed out for one use; reset, with its bindings cleared, when the use ends.
class StatementLease {
public:
    StatementLease(SqliteStatement& statement, std::unique_ptr<SqliteStatement> owned, bool* busy)
        : statement_(&statement), owned_(std::move(owned)), busy_(busy) {}
    StatementLease(StatementLease&& other) noexcept
        : statement_(std::exchange(other.statement_, nullptr)),
          owned_(std::move(other.owned_)),
          busy_(std::exchange(other.busy_, nullptr)) {}
    StatementLease& operator=(StatementLease&&) = delete;
    ~StatementLease() {
        if (statement_)
            statement_->Reset();
        if (busy_)
            *busy_ = false;
    }

    SqliteStatement* operator->() const { return statement_; }
    SqliteStatement& operator*() const { return *statement_; }

private:
    SqliteStatement* statement_;
    std::unique_ptr<SqliteStatement> owned_;
    bool* busy_;
};

/// One connection to an SQLite file; closed when it goes.
class SqliteConnection {
public:
    enum class OpenMode {
        /// Read and write a file that must already be there; a missing file is an error, never a new
        /// empty database.
        Existing,
        /// Read and write, making the file when it is missing (the importer's new database).
        Create,
        /// Read only, a file that must already be there and that nothing changes while it is open
        /// (the content): SQLite then takes no locks and checks no journal on each statement.
        Immutable,
    };

    SqliteConnection(const std::filesystem::path& path, OpenMode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// Prepares a statement; parameters go through SqliteStatement::Bind.
    std::unique_ptr<SqliteStatement> Prepare(const std::string& sql);
    /// The statement of this text, prepared once and kept for the connection's life; a text already
    /// in use (a query run inside another's loop) gets a statement of its own.
    StatementLease Cached(const std::string& sql);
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
    struct CacheEntry {
        std::unique_ptr<SqliteStatement> statement;
        bool busy = false;
    };

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, CacheEntry> cache_;
    std::filesystem::path path_;
};

}  // namespace korv::storage
