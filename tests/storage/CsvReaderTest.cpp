/*
 * Checks the CSV parser on small texts: which cells come out, which line each record starts on,
 * and where broken quoting is reported. Parse returns records that carry their line and their
 * cells, and each cell keeps its text and whether it was quoted. Syntax errors arrive as
 * CsvSyntaxError.
 */
#include <gtest/gtest.h>

#include "storage/CsvReader.h"

using korv::storage::CsvReader;
using korv::storage::CsvSyntaxError;

namespace {

// Reduces the records to bare text so that whole tables can be compared at once.
std::vector<std::vector<std::string>> Cells(std::string_view text) {
    std::vector<std::vector<std::string>> out;
    for (const auto& record : CsvReader::Parse(text)) {
        out.emplace_back();
        for (const auto& cell : record.cells)
            out.back().push_back(cell.text);
    }
    return out;
}

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

// The cases a naive split at commas gets wrong, and the line endings spreadsheets write.
TEST(CsvReaderTest, CellsFollowRfc4180Quoting) {
    // A trailing comma counts as one more empty cell, so "1,," gives three. Lines that are empty
    // or hold only spaces give no record, a leading byte order mark is dropped, and spaces are
    // trimmed outside quotes but kept inside them.
    struct Case {
        const char* text;
        Rows cells;
    } cases[] = {
        {"a,b,c", {{"a", "b", "c"}}},
        {"1,\"\",x", {{"1", "", "x"}}},
        {"1,\"Hello, \"\"friend\"\"\",2", {{"1", "Hello, \"friend\"", "2"}}},
        {"\"a,b\",\"c\"\"\",\"\"\"d\"", {{"a,b", "c\"", "\"d"}}},
        {"1,,\n2,,", {{"1", "", ""}, {"2", "", ""}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\n\n   \n\r\nb\n", {{"a"}, {"b"}}},
        {"\"two\nlines\",x\ny", {{"two\nlines", "x"}, {"y"}}},
        {"\xEF\xBB\xBFid,name", {{"id", "name"}}},
        {" padded , \" kept \" ", {{"padded", " kept "}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cells(c.text), c.cells) << c.text;
}

TEST(CsvReaderTest, RecordsKnowTheLineTheyStartOn) {
    auto records = CsvReader::Parse("h\n\n\"a\nb\"\nc\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(records[2].line, 5);
    EXPECT_TRUE(records[1].cells[0].quoted);
}

TEST(CsvReaderTest, BrokenQuotingIsAnErrorWithLineAndCell) {
    // Lines and cells count from 1. The faults are a quote still open at the end of the text, a
    // quote in the middle of an unquoted cell, and text after a closing quote.
    struct Case {
        const char* text;
        int line;
        int cell;
    } cases[] = {
        {"h\n1,\"open", 2, 2},
        {"h\n1,ab\"c\"", 2, 2},
        {"h\n\"ok\",\"x\"y,3", 2, 2},
    };
    for (const auto& c : cases) {
        try {
            CsvReader::Parse(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const CsvSyntaxError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_EQ(e.Cell(), c.cell) << c.text;
        }
    }
}
