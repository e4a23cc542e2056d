#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korv::text {

/// Splits a localization table's text into fields. A field is empty (right before a comma or a line
/// break), a text in double quotes that may hold commas and doubled double quotes, or a run of
/// characters up to the next comma or line break; one comma after a field goes with it, and an empty
/// field at the very end of a line gives no field.
class CSVReader {
public:
    /// Indexed [column][row]: as many columns as the widest line has fields, one row per line plus
    /// one; cells past a line's last field are empty. Lines end at a line feed, a carriage return
    /// before it is dropped, whatever the platform wrote.
    using Grid = std::vector<std::vector<std::string>>;

    static Grid SplitCsvGrid(std::string_view text);
    /// The fields of one line in order, each doubled double quote made one, a quoted empty cell empty.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    static std::vector<std::string_view> SplitLines(std::string_view text);
};

}  // namespace korv::text
