#pragma once

#include <cctype>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Enum.h"
#include "storage/DatabaseError.h"
#include "storage/Predicate.h"
#include "storage/SqliteConnection.h"

namespace korv::storage {

/// The table name of a record type; each mapped record gives one (ContentTables.h).
template <class T>
struct TableName;

/// The table of a record: named as the record, one column per field that the record's VisitFields
/// lists, in that order, named as the field with a capital first letter ("yearMax" is "YearMax").
/// The field list lives only in the record; this reads it.
template <class T>
class TableMapping {
public:
    struct ColumnInfo {
        std::string name;
        std::string_view sqlType;
    };

    static std::string Name() { return std::string(TableName<T>::VALUE); }

    static const std::vector<ColumnInfo>& Columns() {
        static const std::vector<ColumnInfo> columns = [] {
            std::vector<ColumnInfo> list;
            const T row{};
            row.VisitFields([&](std::string_view field, const auto& value) {
                list.push_back({ColumnName(field), SqlType<std::remove_cvref_t<decltype(value)>>()});
            });
            return list;
        }();
        return columns;
    }

    static bool HasColumn(std::string_view name) {
        for (const auto& column : Columns())
            if (column.name == name)
                return true;
        return false;
    }

    /// "Id", "Price", ... as the select list of a query.
    static const std::string& ColumnList() {
        static const std::string list = [] {
            std::string text;
            for (const auto& column : Columns())
                text += (text.empty() ? "" : ", ") + QuoteIdentifier(column.name);
            return text;
        }();
        return list;
    }

    /// The table's schema. Every column is NOT NULL; ids are unique. No INTEGER PRIMARY KEY, so the
    /// row order (rowid) stays the order in which the rows were inserted.
    static std::string CreateSql() {
        std::string sql = "CREATE TABLE " + QuoteIdentifier(Name()) + " (";
        bool first = true;
        for (const auto& column : Columns()) {
            sql += (first ? "" : ", ") + QuoteIdentifier(column.name) + " " + std::string(column.sqlType) +
                   " NOT NULL" + (column.name == "Id" ? " UNIQUE" : "");
            first = false;
        }
        return sql + ")";
    }

    /// Throws DatabaseError when the table or one of its columns is missing.
    static void Check(SqliteConnection& connection) {
        auto present = connection.TextColumn("SELECT name FROM pragma_table_info(?)", {Name()});
        if (present.empty())
            throw DatabaseError("the table " + Name() + " is missing");
        for (const auto& column : Columns()) {
            bool found = false;
            for (const auto& name : present)
                found = found || name == column.name;
            if (!found)
                throw DatabaseError("the table " + Name() + " has no column " + column.name);
        }
    }

    /// Inserts every row in one transaction; nothing is kept when one fails. Returns the count.
    static int InsertAll(SqliteConnection& connection, const std::vector<T>& rows) {
        std::string marks;
        for (std::size_t i = 0; i < Columns().size(); ++i)
            marks += i == 0 ? "?" : ", ?";
        connection.InTransaction([&] {
            auto statement = connection.Prepare("INSERT INTO " + QuoteIdentifier(Name()) + " (" +
                                                ColumnList() + ") VALUES (" + marks + ")");
            for (const T& row : rows) {
                int index = 1;
                row.VisitFields([&](std::string_view, const auto& value) {
                    statement->Bind(index++, ToSqlValue(value));
                });
                statement->Step();
                statement->Reset();
            }
        });
        return static_cast<int>(rows.size());
    }

    /// The row of the statement's current result, its columns in ColumnList's order.
    static T Read(const SqliteStatement& statement) {
        T row{};
        int index = 0;
        row.VisitFields([&](std::string_view field, auto& value) {
            try {
                ReadField(statement, index++, value);
            } catch (const std::out_of_range& e) {
                throw DatabaseError(Name() + "." + ColumnName(field) + ": " + e.what());
            }
        });
        return row;
    }

    static std::string ColumnName(std::string_view field) {
        std::string name(field);
        if (!name.empty())
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    }

private:
    template <class F>
    static constexpr std::string_view SqlType() {
        if constexpr (std::is_floating_point_v<F>)
            return "REAL";
        else if constexpr (std::is_same_v<F, std::string>)
            return "TEXT";
        else {
            static_assert(std::is_integral_v<F> || std::is_enum_v<F>, "no column type for this field");
            return "INTEGER";
        }
    }

    template <class F>
    static void ReadField(const SqliteStatement& statement, int column, F& value) {
        if constexpr (std::is_floating_point_v<F>) {
            value = static_cast<F>(statement.ColumnDouble(column));
        } else if constexpr (std::is_same_v<F, std::string>) {
            value = statement.ColumnText(column);
        } else if constexpr (std::is_same_v<F, bool>) {
            value = statement.ColumnInt64(column) != 0;
        } else {
            std::int64_t stored = statement.ColumnInt64(column);
            if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
                throw std::out_of_range("stored value " + std::to_string(stored) + " is out of range");
            if constexpr (std::is_enum_v<F>)
                value = data::EnumFromInt<F>(static_cast<int>(stored));
            else
                value = static_cast<F>(stored);
        }
    }
};

}  // namespace korv::storage
