#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace korv::storage {

/// One prepared statement; finalized when it goes. Parameters are bound, never spliced into the text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Binds the values to the parameters 1, 2, ... in order.
    void BindAll(const std::vector<SqlValue>& values);
    void Bind(int index, const SqlValue& value);
    /// True while a row is ready; false once the statement is done. Throws DatabaseError on failure.
    bool Step();
    /// Makes the statement ready to run again with new bindings.
    void Reset();

    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

    const std::string& Sql() const { return sql_; }

private:
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    std::string sql_;
};

}  // namespace korv::storage
