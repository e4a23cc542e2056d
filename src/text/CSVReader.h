#pragma once

#include <functional>
#include <stdexcept>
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

    /// The field matcher failed on a line for a reason other than finding no more fields (text
    /// that is not UTF-8, a limit of the engine).
    class MatchError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    /// Told the line (from 1) and the reason of each matcher failure; the line keeps the fields
    /// found before it.
    using MatchErrorHandler = std::function<void(std::size_t line, const std::string& message)>;

    /// Without a handler a matcher failure raises MatchError naming the line.
    static Grid SplitCsvGrid(std::string_view text, const MatchErrorHandler& onError = {});
    /// The fields of one line in order, each doubled double quote made one, a quoted empty cell
    /// empty. A text of any length is read whole. Raises MatchError.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    static std::vector<std::string_view> SplitLines(std::string_view text);
};

}  // namespace korv::text
