#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "storage/DatabaseError.h"
#include "storage/Predicate.h"
#include "storage/SqliteConnection.h"
#include "storage/TableMapping.h"

namespace korv::storage {

/// A read of one mapped table: an optional predicate and an ascending order. Rows always come in a
/// fixed order: by the ordering column if one is given, then in the order they were inserted, so no
/// result depends on which index the database picks. Column names are checked before anything runs.
template <class T>
class Query {
public:
    explicit Query(SqliteConnection& connection) : connection_(connection) {}

    Query& Where(Predicate predicate) {
        for (const auto& column : predicate.Columns())
            CheckColumn(column);
        predicate_ = predicate_ ? (*predicate_ && predicate) : std::move(predicate);
        return *this;
    }

    /// Ascending by the column.
    Query& OrderBy(std::string column) {
        CheckColumn(column);
        orderBy_ = std::move(column);
        return *this;
    }

    std::vector<T> ToList() const {
        auto statement = Run(Mapping::ColumnList(), true, "");
        std::vector<T> rows;
        while (statement->Step())
            rows.push_back(Mapping::Read(*statement));
        return rows;
    }

    /// The first row; NoRowError when none matches.
    T First() const {
        auto statement = Run(Mapping::ColumnList(), true, " LIMIT 1");
        if (!statement->Step())
            throw NoRowError("no row of " + Mapping::Name() + " matches " + Describe());
        return Mapping::Read(*statement);
    }

    int Count() const {
        auto statement = Run("COUNT(*)", false, "");
        statement->Step();
        return static_cast<int>(statement->ColumnInt64(0));
    }

private:
    using Mapping = TableMapping<T>;

    void CheckColumn(const std::string& column) const {
        if (!Mapping::HasColumn(column))
            throw DatabaseError("the table " + Mapping::Name() + " has no column " + column);
    }

    StatementLease Run(const std::string& what, bool ordered, const char* tail) const {
        std::string sql = "SELECT " + what + " FROM " + QuoteIdentifier(Mapping::Name());
        if (predicate_)
            sql += " WHERE " + predicate_->Sql();
        if (ordered)
            sql += " ORDER BY " + (orderBy_ ? QuoteIdentifier(*orderBy_) + ", rowid" : std::string("rowid"));
        sql += tail;
        StatementLease statement = connection_.Cached(sql);
        if (predicate_)
            statement->BindAll(predicate_->Values());
        return statement;
    }

    // The predicate with its values in place, for the error of a first match without row.
    std::string Describe() const {
        if (!predicate_)
            return "(all rows)";
        std::string text = predicate_->Sql();
        std::size_t from = 0;
        for (const auto& value : predicate_->Values()) {
            auto mark = text.find('?', from);
            std::string shown = std::visit(
                [](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                        return "'" + v + "'";
                    else
                        return std::to_string(v);
                },
                value);
            text.replace(mark, 1, shown);
            from = mark + shown.size();
        }
        return text;
    }

    SqliteConnection& connection_;
    std::optional<Predicate> predicate_;
    std::optional<std::string> orderBy_;
};

}  // namespace korv::storage
