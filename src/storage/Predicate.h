#pragma once

#include <string>
#include <utility>
#include <vector>

#include "storage/SqlValue.h"

namespace korv::storage {

/// A WHERE clause with its parameters: the text holds only quoted column names, operators and "?";
/// every value travels as a bound parameter, the items of an IN list too.
class Predicate {
public:
    Predicate(std::string sql, std::vector<SqlValue> values, std::vector<std::string> columns)
        : sql_(std::move(sql)), values_(std::move(values)), columns_(std::move(columns)) {}

    const std::string& Sql() const { return sql_; }
    const std::vector<SqlValue>& Values() const { return values_; }
    /// The columns it names, checked against the table before it runs.
    const std::vector<std::string>& Columns() const { return columns_; }

    friend Predicate operator&&(const Predicate& a, const Predicate& b);

private:
    std::string sql_;
    std::vector<SqlValue> values_;
    std::vector<std::string> columns_;
};

/// A column of a mapped table, by its name ("Rarity"); the start of a predicate.
class Column {
public:
    explicit Column(std::string name) : name_(std::move(name)) {}

    template <class V>
    Predicate operator==(const V& value) const {
        return Compare("=", ToSqlValue(value));
    }
    template <class V>
    Predicate operator<(const V& value) const {
        return Compare("<", ToSqlValue(value));
    }
    template <class V>
    Predicate operator<=(const V& value) const {
        return Compare("<=", ToSqlValue(value));
    }
    template <class V>
    Predicate operator>(const V& value) const {
        return Compare(">", ToSqlValue(value));
    }
    template <class V>
    Predicate operator>=(const V& value) const {
        return Compare(">=", ToSqlValue(value));
    }

    /// Membership in the list; an empty list matches no row.
    template <class Range>
    Predicate In(const Range& values) const {
        std::vector<SqlValue> bound;
        for (const auto& value : values)
            bound.push_back(ToSqlValue(value));
        return InValues(std::move(bound));
    }

    const std::string& Name() const { return name_; }

private:
    Predicate Compare(const char* op, SqlValue value) const;
    Predicate InValues(std::vector<SqlValue> values) const;

    std::string name_;
};

inline Column Col(std::string name) {
    return Column(std::move(name));
}

/// The column name as SQL text, in double quotes.
std::string QuoteIdentifier(const std::string& name);

}  // namespace korv::storage
