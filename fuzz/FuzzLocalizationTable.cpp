// The localization table reader: any text splits into a grid and a table; matcher failures are
// told, never thrown.
#include <cstdint>
#include <string_view>

#include "text/CSVReader.h"
#include "text/LocalizationService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korv::text::CSVReader;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text, [](std::size_t, const std::string&) {});
    korv::text::LocalizationService::BuildTable(grid);
    return 0;
}
