#pragma once

#include <cstdint>
#include <string>

#include "data/PCLevel.h"

namespace korv::sim {

/// One report message as it is built line by line, with its value column: the same values, in
/// the same order, each as a bare number text on its own line.
class LevelReport {
public:
    /// What a count line gives to the value column.
    enum class Column { CountAndShare, ShareOnly, None };

    /// "NOVICE (1)": a level as the report headers name it.
    static std::string LevelText(data::PCLevel level);

    explicit LevelReport(std::string header) : text_(std::move(header)) {}

    /// label + count + open + percentage of the denominator + close.
    LevelReport& Count(const std::string& label, std::int64_t count, std::int64_t denominator,
                       const std::string& close = " )\n", Column column = Column::CountAndShare,
                       const std::string& open = " - ( ");
    /// label + value + end; the value column takes the value followed by `valueEnd`.
    LevelReport& Value(const std::string& label, const std::string& value, const std::string& end = "\n",
                       const std::string& valueEnd = "\n");
    /// A line that the value column does not repeat (remembered texts, plain lines).
    LevelReport& Line(const std::string& line);
    /// Text for the value column only, for blocks that build their own lines.
    LevelReport& ColumnText(const std::string& values);

    const std::string& Text() const { return text_; }
    const std::string& Values() const { return values_; }
    /// The first message, then the value column when asked for.
    void Write(bool withValueColumn) const;

private:
    std::string text_;
    std::string values_;
};

}  // namespace korv::sim
