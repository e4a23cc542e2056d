#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names a saved record hands to the save, in the order it hands them over.
template <class Record>
std::vector<std::string> FieldNames(const Record& record) {
    std::vector<std::string> names;
    record.VisitFields([&names](std::string_view name, const auto&) { names.emplace_back(name); });
    return names;
}
