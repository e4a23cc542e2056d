/*
 * Builds SQL conditions whose "?" marks and value list stay in step, and carries the column names
 * along for a later check.
 */
#include "storage/Predicate.h"

namespace korv::storage {

std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        // A quote inside the name is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

Predicate operator&&(const Predicate& a, const Predicate& b) {
    std::vector<SqlValue> values = a.values_;
    // Same order as the marks in the joined text, since values are bound left to right.
    values.insert(values.end(), b.values_.begin(), b.values_.end());
    std::vector<std::string> columns = a.columns_;
    columns.insert(columns.end(), b.columns_.begin(), b.columns_.end());
    return Predicate("(" + a.sql_ + ") AND (" + b.sql_ + ")", std::move(values), std::move(columns));
}

Predicate Column::Compare(const char* op, SqlValue value) const {
    return Predicate(QuoteIdentifier(name_) + " " + op + " ?", {std::move(value)}, {name_});
}

Predicate Column::InValues(std::vector<SqlValue> values) const {
    // The constant 0 is false for each row; the column is still listed, so its name gets checked.
    if (values.empty())
        return Predicate("0", {}, {name_});
    std::string marks;
    for (std::size_t i = 0; i < values.size(); ++i)
        marks += i == 0 ? "?" : ", ?";
    return Predicate(QuoteIdentifier(name_) + " IN (" + marks + ")", std::move(values), {name_});
}

}  // namespace korv::storage
