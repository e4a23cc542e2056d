#include <gtest/gtest.h>

#include <fstream>

#include "storage/GameJson.h"
#include "storage/RecordReader.h"
#include "storage/SmallGame.h"

using namespace korv;
using storage::GameJson;
using storage::RecordReader;

// A save as the game writes it never needs the tree: texts with escapes and every script, and the
// indented golden file, read in the one pass into the game that was written.
TEST(RecordReaderTest, ReadsTheWritersTextInOnePass) {
    for (const std::string nickname :
         {"Gülşen Çelik", "İsmail 😀", "quote \" back \\ slash / tab\t line\n bell\x07"}) {
        const std::string json = GameJson::ToJson(test::SmallGame(nickname)).value();
        data::Game read;
        ASSERT_TRUE(RecordReader::Read(json, read)) << nickname;
        EXPECT_EQ(GameJson::ToJson(read), json);
    }
    std::ifstream in(KORV_FIXTURES_DIR "/save/small-game.json", std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), {}};
    data::Game read;
    ASSERT_TRUE(RecordReader::Read(golden, read));
    EXPECT_EQ(GameJson::ToJson(read), GameJson::ToJson(test::SmallGame()));
}
