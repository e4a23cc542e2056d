/*
 * Opens an SQLite database and hands out prepared statements, keeping one per SQL text for reuse.
 * Cached lends that statement and marks it busy; Execute and TextColumn prepare a statement of
 * their own for each call. Statements have to be finalized before the connection closes.
 */
#include "storage/SqliteConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>

#include "storage/DatabaseError.h"

namespace korv::storage {

namespace {

// A file URI whose path keeps every byte of the name: anything but letters, digits and -._~/ is
// percent-escaped, so no '?' or '#' in a folder name can add a parameter.
std::string FileUri(const std::filesystem::path& path, const char* parameters) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Unsigned, because std::isalnum is undefined for negative values and the shift must give 0 to
    // 15. A '?' (0x3F) becomes "%3F".
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || std::strchr("-._~/", c))
            uri += static_cast<char>(c);
        else
            uri += {'%', HEX[c >> 4], HEX[c & 15]};
    }
    return uri + "?" + parameters;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path, OpenMode mode) : path_(path) {
    int flags = mode == OpenMode::Immutable ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                : mode == OpenMode::Create  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                            : SQLITE_OPEN_READWRITE;
    const std::string name = mode == OpenMode::Immutable ? FileUri(path, "immutable=1") : path.string();
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite can return a handle even when opening fails. Its message is copied before the
        // close, and the close is done here because the destructor does not run after a throwing
        // constructor.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DatabaseError("cannot open " + path.string() + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() {
    cache_.clear();  // every statement is finalized before the connection can close
    sqlite3_close(db_);
}

StatementLease SqliteConnection::Cached(const std::string& sql) {
    CacheEntry& entry = cache_[sql];
    // A nested use of the same SQL gets its own statement, since sharing one would disturb the
    // outer rows.
    if (entry.busy) {
        auto own = Prepare(sql);
        // Taken before the pointer is moved, as the order of evaluating arguments is not fixed.
        SqliteStatement& statement = *own;
        return StatementLease(statement, std::move(own), nullptr);
    }
    if (!entry.statement)
        entry.statement = Prepare(sql);
    // Marked only after Prepare succeeds, so a throw does not leave the entry busy.
    entry.busy = true;
    return StatementLease(*entry.statement, nullptr, &entry.busy);
}

std::unique_ptr<SqliteStatement> SqliteConnection::Prepare(const std::string& sql) {
    return std::make_unique<SqliteStatement>(db_, sql);
}

void SqliteConnection::Execute(const std::string& sql) {
    SqliteStatement statement(db_, sql);
    // Steps to the end, discarding rows, so the statement runs completely.
    while (statement.Step()) {
    }
}

std::vector<std::string> SqliteConnection::TextColumn(const std::string& sql,
                                                      const std::vector<SqlValue>& values) {
    SqliteStatement statement(db_, sql);
    statement.BindAll(values);
    std::vector<std::string> texts;
    while (statement.Step())
        texts.push_back(statement.ColumnText(0));
    return texts;
}

}  // namespace korv::storage
