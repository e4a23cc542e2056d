#include <gtest/gtest.h>

#include "text/CSVReader.h"

using korv::text::CSVReader;

TEST(CSVReaderTest, SplitsALineIntoItsFields) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"key,text", {"key", "text"}},
        {"key,\"one, two \"\"three\"\"\"", {"key", "one, two \"three\""}},
        {"key,,third", {"key", "", "third"}},
        {",text", {"", "text"}},
        {"key,text,", {"key", "text"}},    // an empty field at the very end gives none
        {"key,\"\",x", {"key", "", "x"}},  // a quoted empty cell is empty
        {"key,\"\"", {"key", ""}},
        {"key,\"\"\"\"", {"key", "\""}},
        {"key,{price} è già \\n tuo", {"key", "{price} è già \\n tuo"}},
        {"key,a\rb",
         {"key", "a", "", "b"}},  // a carriage return inside a line ends a field and makes an empty one
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.fields) << c.line;
}

TEST(CSVReaderTest, GridSplitsAtLineFeedsAndDropsCarriageReturns) {
    const std::string endings[] = {"\n", "\r\n"};
    for (const auto& eol : endings) {
        auto grid =
            CSVReader::SplitCsvGrid("\xEF\xBB\xBFKey,Text" + eol + "a,1,extra" + eol + "b,\"2\"" + eol);
        ASSERT_EQ(grid.size(), 3u);     // widest line
        ASSERT_EQ(grid[0].size(), 5u);  // four lines (the last one empty) plus one
        EXPECT_EQ(grid[0][0], "Key");
        EXPECT_EQ(grid[1][1], "1");
        EXPECT_EQ(grid[2][1], "extra");
        EXPECT_EQ(grid[1][2], "2");
        EXPECT_EQ(grid[2][2], "");
        EXPECT_EQ(grid[0][3], "");
    }
}

// The matcher's own stack used to end a quoted text of about 1,364 characters, keeping only the key.
TEST(CSVReaderTest, AQuotedTextOfAnyLengthIsReadWhole) {
    for (std::size_t length : {5000u, 100000u}) {
        std::string text;
        while (text.size() < length)
            text += "word, \"quoted\" ";
        std::string quoted;
        for (char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        EXPECT_EQ(CSVReader::SplitCsvLine("key,\"" + quoted + "\",after"),
                  (std::vector<std::string>{"key", text, "after"}))
            << length;
    }
}

TEST(CSVReaderTest, AMatcherFailureIsToldWithItsLineAndKeepsTheFieldsBeforeIt) {
    const std::string table = "Key,Text\ngood,fine\nbad,caf\xE9\n";
    EXPECT_THROW(CSVReader::SplitCsvLine("bad,caf\xE9"), CSVReader::MatchError);
    try {
        CSVReader::SplitCsvGrid(table);
        ADD_FAILURE() << "no error";
    } catch (const CSVReader::MatchError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("line 3: the field matcher stopped")) << e.what();
    }
    std::vector<std::size_t> lines;
    auto grid =
        CSVReader::SplitCsvGrid(table, [&](std::size_t line, const std::string&) { lines.push_back(line); });
    EXPECT_EQ(lines, std::vector<std::size_t>{3});
    EXPECT_EQ(grid[1][1], "fine");
}
