// The save loader: any text either reads into a game that keeps the record's rules or is refused
// with SaveFormatError; a game that reads is written again into JSON that reads again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/GameJson.h"
#include "storage/SaveFormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korv::storage::GameJson;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const korv::data::Game game = GameJson::FromJson(text);
        const auto json = GameJson::ToJson(game);
        if (!json)
            std::abort();
        GameJson::FromJson(*json);
    } catch (const korv::storage::SaveFormatError&) {
    }
    return 0;
}
