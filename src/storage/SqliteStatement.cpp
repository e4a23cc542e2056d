/*
 * Takes one SQLite statement through its cycle: compiled in the constructor, bound, stepped row by
 * row, reset for another run and finalized in the destructor. Failures to prepare, bind or step
 * end in Fail, which throws DatabaseError with the SQL text and SQLite's message.
 */
#include "storage/SqliteStatement.h"

#include <sqlite3.h>

#include "storage/DatabaseError.h"

namespace korv::storage {

// A failed prepare leaves statement_ null, so nothing needs finalizing when the constructor throws
// and the destructor does not run.
SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        Fail("cannot prepare");
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::Fail(const std::string& what) const {
    throw DatabaseError(what + " \"" + sql_ + "\": " + sqlite3_errmsg(db_));
}

void SqliteStatement::BindAll(const std::vector<SqlValue>& values) {
    // SQLite counts parameters from 1, so values[0] goes to parameter 1; result columns count from
    // 0.
    for (std::size_t i = 0; i < values.size(); ++i)
        Bind(static_cast<int>(i) + 1, values[i]);
}

void SqliteStatement::Bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        rc = sqlite3_bind_int64(statement_, index, *i);
    else if (const auto* d = std::get_if<double>(&value))
        rc = sqlite3_bind_double(statement_, index, *d);
    else {
        const auto& s = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so value may be gone
        // before Step.
        rc = sqlite3_bind_text(statement_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        Fail("cannot bind parameter " + std::to_string(index) + " of");
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Fail("cannot run");
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the old bindings.
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // The size is asked for after the conversion to text, so it counts UTF-8 bytes. A NULL column
    // reads as an empty string.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

}  // namespace korv::storage
