/*
 * Builds a report as two strings side by side, the readable text and a column of bare values, and
 * hands them to SimulationTool::Report. The builder methods return the report itself so that calls
 * chain, and the lines follow the order of the calls. Write leaves both strings unchanged.
 */
#include "sim/LevelReport.h"

#include "sim/SimulationTool.h"
#include "sim/TestUtils.h"

namespace korv::sim {

std::string LevelReport::LevelText(data::PCLevel level) {
    return std::string(data::EnumName(level)) + " (" + std::to_string(static_cast<int>(level)) + ")";
}

LevelReport& LevelReport::Count(const std::string& label, std::int64_t count, std::int64_t denominator,
                                const std::string& close, Column column, const std::string& open) {
    // Computed once for both outputs, so they cannot differ. CountAndShare adds two lines to the
    // column, ShareOnly one and None nothing.
    const std::string share = TestUtils::GetPercentage(count, denominator);
    text_ += label + std::to_string(count) + open + share + close;
    if (column == Column::CountAndShare)
        values_ += std::to_string(count) + "\n";
    if (column != Column::None)
        values_ += share + "\n";
    return *this;
}

LevelReport& LevelReport::Value(const std::string& label, const std::string& value, const std::string& end,
                                const std::string& valueEnd) {
    text_ += label + value + end;
    values_ += value + valueEnd;
    return *this;
}

LevelReport& LevelReport::Line(const std::string& line) {
    text_ += line;
    return *this;
}

LevelReport& LevelReport::ColumnText(const std::string& values) {
    values_ += values;
    return *this;
}

void LevelReport::Write(bool withValueColumn) const {
    SimulationTool::Report(text_);
    if (withValueColumn)
        SimulationTool::Report(values_);
}

}  // namespace korv::sim
