#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Game.h"

namespace korv::storage {

/// The game record as the save and the cloud snapshot hold it: compact JSON with the keys in
/// field order (RecordJson), and the rules a record must keep to be taken back.
class GameJson {
public:
    static constexpr int MIN_REPUTATION = 1;
    static constexpr int MAX_REPUTATION = 100;

    /// The JSON text of the game; a text that is not UTF-8 has its bad bytes replaced by U+FFFD,
    /// with a warning. None, after logging and reporting "JSON", when it cannot be made.
    static std::optional<std::string> ToJson(const data::Game& game);
    /// The same text as UTF-8 bytes, for the cloud snapshot; failures are reported "JSON_B".
    static std::optional<std::vector<std::uint8_t>> ToJsonBytes(const data::Game& game);

    /// A new game read from the JSON text and validated. Throws SaveFormatError when the text
    /// does not parse, does not fit the record or breaks its rules.
    static data::Game FromJson(std::string_view json);

    /// The rules of a playable record: reputation 1 to 100; every inventory item and every
    /// queued buyer's or seller's item has its base row, and their rarities name members.
    /// Enumeration ranges and the figure arrays' length are checked while reading.
    /// Throws SaveFormatError naming the field.
    static void Validate(const data::Game& game);

private:
    // The game read through the document's tree, not yet validated.
    static data::Game FromTree(std::string_view json);
};

}  // namespace korv::storage
