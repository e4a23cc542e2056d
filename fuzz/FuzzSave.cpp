// The save loader: any text either reads into a game that keeps the record's rules or is refused
// with SaveFormatError; a game that reads is written again into JSON that reads again. A text that
// the one-pass reader takes reads into the same game through the document's tree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/Guid.h"
#include "storage/GameJson.h"
#include "storage/RecordJson.h"
#include "storage/RecordReader.h"
#include "storage/SaveFormatError.h"

namespace {

using korv::storage::GameJson;

constexpr std::size_t GUID_LENGTH = 36;

// A record whose id is missing gets a new random one on each read; nothing else may differ.
std::string WithoutGuids(std::string json) {
    for (std::size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at + 1)) {
        if (at + GUID_LENGTH + 1 < json.size() && json[at + GUID_LENGTH + 1] == '"' &&
            korv::data::Guid::IsWellFormed(json.substr(at + 1, GUID_LENGTH)))
            json.replace(at + 1, GUID_LENGTH, GUID_LENGTH, '0');
    }
    return json;
}

void ExpectBothReadersAgree(std::string_view text) {
    korv::data::Game read;
    if (!korv::storage::RecordReader::Read(text, read))
        return;
    try {
        korv::data::Game tree;
        korv::storage::RecordJson::Read(korv::storage::ParsedJson::parse(text), tree);
        if (WithoutGuids(GameJson::ToJson(read).value()) != WithoutGuids(GameJson::ToJson(tree).value()))
            std::abort();
    } catch (...) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ExpectBothReadersAgree(text);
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
