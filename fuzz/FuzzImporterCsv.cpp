// The importer's CSV reader: any text gives records or a syntax error with its line and cell.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/CsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korv::storage::CsvReader;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& record : CsvReader::Parse(text))
            if (record.line < 1 || record.cells.empty())
                std::abort();
    } catch (const korv::storage::CsvSyntaxError& e) {
        if (e.Line() < 1 || e.Cell() < 1)
            std::abort();
    }
    return 0;
}
