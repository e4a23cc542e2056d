#include "storage/GameJson.h"

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "storage/RecordJson.h"
#include "storage/RecordReader.h"

namespace korv::storage {

using data::AnalyticsService;
using data::Log;

namespace {

// A text that is not UTF-8 (a name typed through a broken input) never stops a save: its bad bytes
// become U+FFFD and the rest of the game is kept.
std::optional<std::string> Dump(const data::Game& game, const char* errorCode) {
    try {
        std::string json;
        try {
            RecordJson::Append(json, game, RecordJson::BadText::FAIL);
        } catch (const Json::type_error& e) {
            Log::Warning(
                std::string("A text of the game is not UTF-8, its bad bytes are written as U+FFFD: ") +
                e.what());
            json.clear();
            RecordJson::Append(json, game, RecordJson::BadText::REPLACE);
        }
        return json;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError(errorCode, e.what());
        return std::nullopt;
    }
}

// An empty row's rarity is 0, which the reader lets through; an item in play needs a real one.
void ExpectRarity(data::Rarity rarity, const std::string& path) {
    const int number = static_cast<int>(rarity);
    if (!data::EnumIsDefined<data::Rarity>(number))
        throw SaveFormatError(path, "Rarity has no member " + std::to_string(number));
}

void ValidateItem(const data::Item& item, const std::string& path) {
    if (!item.BaseItem())
        throw SaveFormatError(path, "item without its base row");
    ExpectRarity(item.BaseItem()->Rarity(), path + ".baseItem.rarity");
    ExpectRarity(item.FinalRarity(), path + ".finalRarity");
}

std::string At(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

std::optional<std::string> GameJson::ToJson(const data::Game& game) {
    return Dump(game, "JSON");
}

std::optional<std::vector<std::uint8_t>> GameJson::ToJsonBytes(const data::Game& game) {
    auto json = Dump(game, "JSON_B");
    if (!json)
        return std::nullopt;
    return std::vector<std::uint8_t>(json->begin(), json->end());
}

// A save as the game writes it is read in one pass; any other text goes through the tree, which
// names its fault.
data::Game GameJson::FromJson(std::string_view json) {
    data::Game game;
    if (!RecordReader::Read(json, game))
        game = FromTree(json);
    Validate(game);
    return game;
}

data::Game GameJson::FromTree(std::string_view json) {
    ParsedJson parsed;
    try {
        parsed = ParsedJson::parse(json);
    } catch (const ParsedJson::exception& e) {
        throw SaveFormatError("", e.what());
    }
    data::Game game;
    RecordJson::Read(parsed, game);
    return game;
}

void GameJson::Validate(const data::Game& game) {
    if (game.Reputation() < MIN_REPUTATION || game.Reputation() > MAX_REPUTATION)
        throw SaveFormatError("reputation", std::to_string(game.Reputation()) + " is outside " +
                                                std::to_string(MIN_REPUTATION) + " to " +
                                                std::to_string(MAX_REPUTATION));
    const auto& inventory = game.Shop().InventoryList();
    for (std::size_t i = 0; i < inventory.size(); ++i)
        ValidateItem(inventory[i].Item(), "shop." + At("inventoryList", i) + ".item");
    // A recurrent character may come without an item; buyers and sellers never do.
    const auto& queue = game.NpcAssetInfoList();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i])
            continue;
        const data::NPC& npc = queue[i]->Npc();
        if (npc.isBuyer() || npc.isSeller())
            ValidateItem(npc.Item(), At("npcAssetInfoList", i) + ".npc.item");
    }
}

}  // namespace korv::storage
