/*
 * Turns a small game into JSON text and reads it back, checking both directions against a stored
 * fixture. The same in-memory game is the reference throughout: its text must equal the compacted
 * fixture, and reading the fixture must give that game again. Bad input is made by parsing the
 * fixture, changing one value and handing the dumped text to the reader, which must throw a
 * SaveFormatError that names the field. Further tests pin what the reader tolerates, such as
 * absent, unknown, repeated or reordered keys. Where a text does not parse at all, the JSON
 * library's own message is the expected one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "data/AnalyticsService.h"
#include "data/Guid.h"
#include "data/Log.h"
#include "storage/GameJson.h"
#include "storage/RecordJson.h"
#include "storage/SaveFormatError.h"
#include "storage/SmallGame.h"

using namespace korv;
using storage::GameJson;
using storage::Json;

namespace {

// Reads the fixture in binary mode, so its bytes arrive unchanged on every platform. A fixture
// that cannot be opened gives an empty string, which then fails in the parser of the calling test.
std::string GoldenText() {
    std::ifstream in(KORV_FIXTURES_DIR "/save/small-game.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The expectation is not fatal: a refused game records a failure and yields an empty string, so
// the caller goes on instead of dereferencing an empty optional.
std::string ToJson(const data::Game& game) {
    auto json = GameJson::ToJson(game);
    EXPECT_TRUE(json.has_value());
    return json.value_or("");
}

}  // namespace

// The fixture is kept indented for reading; the save is its compact form, keys in the same order.
TEST(GameJsonTest, SmallGameMatchesTheGoldenJson) {
    const std::string json = ToJson(test::SmallGame());
    // Parsing and dumping takes the indentation away. The comparison is of texts, so key order and
    // the spelling of numbers count as well as the values.
    EXPECT_EQ(json, Json::parse(GoldenText()).dump());
    EXPECT_TRUE(json.starts_with("{\"gamePhase\":0,"));
    EXPECT_TRUE(json.ends_with(",\"infiniteMode\":false,\"weeklyCostsPaidDay\":-1}"));
}

// Saves from before the weekly payment was recorded have paid no week yet.
TEST(GameJsonTest, SaveWithoutThePaidWeekReadsAsNone) {
    data::Game paid = test::SmallGame();
    // A day other than the default comes first, so that the check for 14 proves the key is read at
    // all. Only then does erasing the key show that -1 comes from its absence.
    paid.SetWeeklyCostsPaidDay(14);
    auto json = Json::parse(ToJson(paid));
    EXPECT_EQ(GameJson::FromJson(json.dump()).WeeklyCostsPaidDay(), 14);
    json.erase("weeklyCostsPaidDay");
    EXPECT_EQ(GameJson::FromJson(json.dump()).WeeklyCostsPaidDay(), -1);
}

TEST(GameJsonTest, GoldenReadsBackIntoTheSameGame) {
    data::Game game = GameJson::FromJson(GoldenText());
    EXPECT_EQ(game.Pc().Nickname(), "Gülşen Çelik");
    EXPECT_EQ(game.Cash(), 10500);
    EXPECT_EQ(game.Shop().InventoryList().at(0).Id(), "00000000-0000-4000-8000-000000000002");
    EXPECT_EQ(game.GameStats(), test::SmallGame().GameStats());
    // Comparing both games as texts covers every field that is written, where the lines above name
    // only a few.
    EXPECT_EQ(ToJson(game), ToJson(test::SmallGame()));
}

TEST(GameJsonTest, NonAsciiNicknamesRoundTripByteForByte) {
    for (const std::string nickname : {"İsmail Ağaoğlu ış", "Jürgen Weiß-Größe", "Françoise Lefèvre-Œuvré"}) {
        data::Game game = GameJson::FromJson(ToJson(test::SmallGame(nickname)));
        EXPECT_EQ(game.Pc().Nickname(), nickname);
    }
}

TEST(GameJsonTest, AbsentRecordsAreWrittenAsDefaultsAndReadBackAsNone) {
    data::Game saved = test::SmallGame();
    // The rest of the test relies on this item having no context, so the check is fatal.
    ASSERT_FALSE(saved.Shop().InventoryList()[0].Item().Context());
    const Json json = Json::parse(ToJson(saved));
    // Indexing a const Json adds nothing, so the keys on this path have to be in the written text
    // already.
    const Json& item = json["shop"]["inventoryList"][0]["item"];
    EXPECT_EQ(item["context"].dump(), R"({"id":0,"priceModifier":0.0,"rarity":0,"yearMin":0,"yearMax":0})");
    EXPECT_EQ(json["currentAuctionSell"]["itemOnAuction"]["item"]["baseItem"]["id"], 0);
    EXPECT_EQ(item["personality"]["yearMax"], 3000);  // the open-ended year as it stood

    data::Game loaded = GameJson::FromJson(json.dump());
    const data::Item& read = loaded.Shop().InventoryList()[0].Item();
    // The record of zeros written above comes back as no context, while the personality, which
    // holds real values, stays.
    EXPECT_FALSE(read.Context());
    EXPECT_FALSE(read.HasContext());
    EXPECT_TRUE(read.HasPersonality());
    // An auction may hold an item without a base row. The same lack in a shop item is refused, as
    // the damaged records further down show.
    EXPECT_FALSE(loaded.CurrentAuctionSell().ItemOnAuction().Item().BaseItem());
}

TEST(GameJsonTest, MissingKeysKeepTheConstructorsValues) {
    // Only the day and one visitor's type are given, plus a key the reader does not know. Whatever
    // else is checked below comes from the constructors, also inside the nested visitor record.
    data::Game game = GameJson::FromJson(R"({"day":4,"npcAssetInfoList":[{"npc":{"type":2}}],"extra":1})");
    EXPECT_EQ(game.Day(), 4);
    EXPECT_EQ(game.Reputation(), 61);
    EXPECT_EQ(game.PreFailCashTimesAvailable(), 3);
    EXPECT_EQ(game.NextAuctionBuyDay(), -1);
    EXPECT_EQ(game.GamePhase(), data::GamePhase::NULL_);
    EXPECT_EQ(game.Difficulty(), data::DifficultyLevel::EASY);
    const data::NPCAssetInfo& visit = *game.NpcAssetInfoList().at(0);
    EXPECT_EQ(visit.Npc().Type(), data::NPCType::RECURRENT);
    EXPECT_EQ(visit.Npc().SpritePositions()[13], data::NPC::EMPTY_SPRITE);
    EXPECT_EQ(visit.ScaleX(), data::NPCAssetInfo::UNDRAWN_SCALE);
    // The text gives this visitor no id, so the well-formed one found here was made while reading.
    EXPECT_TRUE(data::Guid::IsWellFormed(visit.Id()));
}

TEST(GameJsonTest, DamagedOrInvalidRecordsAreRefusedWithTheFieldsPath) {
    // The pointer says which value of the fixture to replace, in the library's slash notation. The
    // message uses the reader's own notation, so /shop/inventoryList/0/item becomes
    // shop.inventoryList[0].item.
    struct Case {
        const char* pointer;
        Json value;
        const char* message;
    };
    // Thirteen entries of -1 are one short of the 14 the reader wants.
    const Json figure13 = Json(std::vector<int>(13, -1));
    // The cases cover ranges, enum members, list lengths, base rows, repeated keys and JSON kinds.
    // Reputations 0 and 101 lie one step outside either end, and 3000000000 is above 2147483647,
    // the largest 32-bit signed number. A base row counts as missing both when its id is 0 and
    // when it is null.
    const Case cases[] = {
        {"/reputation", 0, "reputation: 0 is outside 1 to 100"},
        {"/reputation", 101, "reputation: 101 is outside 1 to 100"},
        {"/gamePhase", 7, "gamePhase: GamePhase has no member 7"},
        {"/difficulty", 0, "difficulty: DifficultyLevel has no member 0"},
        {"/encounterOutcomeList/0", 6, "encounterOutcomeList[0]: EncounterOutcome has no member 6"},
        {"/shop/inventoryList/0/item/quality", 4,
         "shop.inventoryList[0].item.quality: Quality has no member 4"},
        {"/npcAssetInfoList/0/npc/spritePositions", figure13,
         "npcAssetInfoList[0].npc.spritePositions: expected 14 entries, found 13"},
        {"/npcAssetInfoList/0/npcSkillList/0", 9,
         "npcAssetInfoList[0].npcSkillList[0]: NPCSkill has no member 9"},
        {"/shop/inventoryList/0/item/baseItem/id", 0,
         "shop.inventoryList[0].item: item without its base row"},
        {"/npcAssetInfoList/0/npc/item/baseItem", nullptr,
         "npcAssetInfoList[0].npc.item: item without its base row"},
        {"/shop/inventoryList/0/item/finalRarity", 0,
         "shop.inventoryList[0].item.finalRarity: Rarity has no member 0"},
        {"/gameStats/stats/keys/1", 0, "An entry with the same key has already been added."},
        {"/cash", "lots", "cash: expected a whole number, found string"},
        {"/cash", 3'000'000'000LL, "cash: the number 3000000000 is outside the 32-bit range"},
        {"/pc/nickname", 5, "pc.nickname: expected a text, found number"},
        {"/shop/inventoryList", Json::object(), "shop.inventoryList: expected a list, found object"},
    };
    const Json golden = Json::parse(GoldenText());
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so an earlier fault cannot be the one that gets
        // reported.
        Json damaged = golden;
        damaged[Json::json_pointer(c.pointer)] = c.value;
        try {
            GameJson::FromJson(damaged.dump());
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const storage::SaveFormatError& e) {
            // The message only has to contain the expected words, so the reader may put text
            // around them.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Both ends of the range are allowed; this is the counterpart of the refused 0 and 101 above.
TEST(GameJsonTest, AGameAtEitherEndOfTheReputationReadsBack) {
    for (const int reputation : {1, 100}) {
        Json game = Json::parse(GoldenText());
        game["reputation"] = reputation;
        EXPECT_EQ(GameJson::FromJson(game.dump()).Reputation(), reputation);
    }
}

TEST(GameJsonTest, StatisticsWithMoreKeysThanValuesFailWithTheCounts) {
    Json damaged = Json::parse(GoldenText());
    // The message below names 2 values, so the fixture must really hold two before a third key is
    // added.
    ASSERT_EQ(damaged["gameStats"]["stats"]["values"].size(), 2u);
    damaged["gameStats"]["stats"]["keys"] = {0, 1, 2};
    // EXPECT_THROW checks only the type, so the inner block compares the whole message and throws
    // the same exception on.
    EXPECT_THROW(
        {
            try {
                GameJson::FromJson(damaged.dump());
            } catch (const storage::SaveFormatError& e) {
                EXPECT_STREQ(
                    e.what(),
                    "gameStats.stats: there are 3 keys and 2 values after deserialization. Make sure "
                    "that both key and value types are serializable.");
                throw;
            }
        },
        storage::SaveFormatError);
}

TEST(GameJsonTest, TextsThatAreNotJsonOrNotARecordAreRefused) {
    // The list holds no text, no JSON, valid JSON that is not an object, an object cut short and a
    // lone minus sign.
    for (const char* text : {"", "not json", "[1,2]", "{\"day\":4", "-"})
        EXPECT_THROW(GameJson::FromJson(text), storage::SaveFormatError) << text;
}

// Texts that a hand or another tool may have shaped read as the library reads them: the last of
// repeated keys wins (a repeated record starting again from its defaults), keys may come in any
// order or spelled with escapes, unknown values of any shape are passed over.
TEST(GameJsonTest, TextsOutOfTheWritersFormReadAsTheirPlainForm) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A wrong value does no harm if a later one replaces it: gamePhase 9 has no member, yet the 1
    // after it is what counts. In the repeated pc record the nickname A is lost, because the
    // second record starts from its defaults. The surrogate pair d83d de00 stands for one
    // character, the four bytes F0 9F 98 80, and a leading byte order mark is skipped.
    const Case cases[] = {
        {R"({"day":4,"day":5})", R"({"day":5})"},
        {R"({"gamePhase":9,"gamePhase":1})", R"({"gamePhase":1})"},
        {R"({"pc":{"nickname":"A","luck":3},"pc":{"luck":4}})", R"({"pc":{"luck":4}})"},
        {R"({"pc":{"luck":3},"pc":null})", R"({})"},
        {R"({"reputation":50,"day":3,"pc":{"luck":2,"nickname":"B"}})",
         R"({"day":3,"pc":{"nickname":"B","luck":2},"reputation":50})"},
        {R"({"d\u0061y":6})", R"({"day":6})"},
        {R"({"language":"\ud83d\ude00"})", "{\"language\":\"\xF0\x9F\x98\x80\"}"},
        {R"({"day":2,"old":{"a":[1,{"b":"\u00e9"}],"c":null},"cash":9})", R"({"day":2,"cash":9})"},
        {"\xEF\xBB\xBF{\"day\":7}", R"({"day":7})"},
    };
    // The tuple holds its own values rather than references, so it can outlive the temporary game
    // it was taken from.
    const auto seen = [](const data::Game& game) {
        return std::tuple(game.Day(), game.Cash(), game.Reputation(), game.GamePhase(), game.Language(),
                          game.Pc().Nickname(), game.Pc().Luck());
    };
    for (const Case& c : cases)
        EXPECT_EQ(seen(GameJson::FromJson(c.text)), seen(GameJson::FromJson(c.plain))) << c.text;
}

// A text that does not parse is refused with the library's own message, even where a field
// before the fault is already wrong.
TEST(GameJsonTest, TextsThatDoNotParseAreRefusedWithTheLibrarysMessage) {
    // The second text has the impossible phase 99 in front of the place where it breaks off, and
    // the parse error has to win. The last one is well formed, but 1e400 is too large for a
    // double.
    for (const char* text : {R"({"day":4)", R"({"gamePhase":99,"day":)", R"({"day":4}x)",
                             "{\"language\":\"\xFF\"}", R"({"cash":1e400})"}) {
        std::string expected;
        try {
            [[maybe_unused]] auto parsed = storage::ParsedJson::parse(text);
        } catch (const storage::ParsedJson::exception& e) {
            expected = e.what();
        }
        // Makes sure the library does refuse the text; otherwise there would be no message to
        // compare with.
        ASSERT_FALSE(expected.empty()) << text;
        try {
            GameJson::FromJson(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const storage::SaveFormatError& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

TEST(GameJsonTest, AGameHoldingBrokenTextIsWrittenWithItsBadBytesReplaced) {
    // The capture has to exist before the game is written, or the warning would be missed.
    data::LogCapture log;
    data::Game game = test::SmallGame("bad \xFF byte");
    auto json = GameJson::ToJson(game);
    ASSERT_TRUE(json);
    // The single byte FF comes back as the three bytes EF BF BD, which are U+FFFD in UTF-8.
    EXPECT_EQ(GameJson::FromJson(*json).Pc().Nickname(), "bad \xEF\xBF\xBD byte");
    EXPECT_TRUE(log.Contains(data::LogLevel::Warning, "not UTF-8"));
    auto bytes = GameJson::ToJsonBytes(game);
    ASSERT_TRUE(bytes);
    // The byte form must carry exactly the same text as the string form, replacement included.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *json);
}
