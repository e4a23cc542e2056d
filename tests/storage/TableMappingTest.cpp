/*
 * Checks how records become SQLite tables and rows and come back again. Each test starts from a
 * database with the content schema in place, usually writes rows with TableMapping's InsertAll,
 * and reads them through Query with conditions built from Col. The failing cases expect a
 * DatabaseError or NoRowError, and some also check what its message names.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "storage/ContentTables.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"

using namespace korv;
using namespace korv::storage;

namespace {

class TableMappingTest : public ::testing::Test {
protected:
    void SetUp() override { CreateContentSchema(db_); }

    static data::DialogueChoice Choice(int id, int buttonOrder, std::string textKey) {
        data::DialogueChoice choice;
        choice.SetId(id);
        choice.SetDialogueId(10);
        choice.SetButtonOrder(buttonOrder);
        choice.SetTextKey(std::move(textKey));
        choice.SetConditionKey(data::DialogueChoiceConditionKey::HAS_CASH);
        choice.SetEffectKey(data::DialogueChoiceEffectKey::GAIN_CASH);
        choice.SetNextDialogueId(-1);
        return choice;
    }

    // The folder must be declared before the connection: the database path is built from it, and
    // members are destroyed in reverse order, so the connection goes first.
    test::TempFolder folder_;
    SqliteConnection db_{folder_ / "t.db", SqliteConnection::OpenMode::Create};
};

}  // namespace

TEST_F(TableMappingTest, TableAndColumnsAreNamedAfterTheRecordAndItsFields) {
    EXPECT_EQ(
        TableMapping<data::ItemContext>::CreateSql(),
        "CREATE TABLE \"ItemContext\" (\"Id\" INTEGER NOT NULL UNIQUE, \"PriceModifier\" REAL NOT NULL, "
        "\"Rarity\" INTEGER NOT NULL, \"YearMin\" INTEGER NOT NULL, \"YearMax\" INTEGER NOT NULL)");
    EXPECT_TRUE(TableMapping<data::Encounter>::HasColumn("NpcKey"));
    EXPECT_FALSE(TableMapping<data::Encounter>::HasColumn("DialogueMap"));
}

TEST_F(TableMappingTest, RowsRoundTripAndValuesAreBoundNeverSpliced) {
    const std::string hostile = "x' OR '1'='1\"; DROP TABLE \"DialogueChoice\"; --";
    std::vector<data::DialogueChoice> rows{Choice(1, 2, hostile), Choice(2, 1, "plain")};
    EXPECT_EQ(TableMapping<data::DialogueChoice>::InsertAll(db_, rows), 2);

    EXPECT_EQ(Query<data::DialogueChoice>(db_).ToList(), rows);
    EXPECT_EQ(Query<data::DialogueChoice>(db_).Where(Col("TextKey") == hostile).First(), rows[0]);
    // Spliced into the SQL, this value would read "TextKey" = 'x' OR '1'='1', which is true for
    // both rows and would count 2. Bound as a value it equals neither text, so the count is 0.
    EXPECT_EQ(Query<data::DialogueChoice>(db_).Where(Col("TextKey") == "x' OR '1'='1").Count(), 0);
    std::vector<std::string> keys{"plain", hostile};
    EXPECT_EQ(Query<data::DialogueChoice>(db_).Where(Col("TextKey").In(keys)).Count(), 2);
}

TEST_F(TableMappingTest, PredicatesCombineAndOrderIsAscendingThenInsertion) {
    std::vector<data::DialogueChoice> rows{Choice(1, 3, "a"), Choice(2, 1, "b"), Choice(3, 3, "c"),
                                           Choice(4, 2, "d")};
    TableMapping<data::DialogueChoice>::InsertAll(db_, rows);
    auto ids = [](const std::vector<data::DialogueChoice>& list) {
        std::vector<int> out;
        for (const auto& row : list)
            out.push_back(row.Id());
        return out;
    };
    // The button orders are 3, 1, 3, 2 for ids 1 to 4, so 2 and 4 come first, and the tie at 3
    // keeps insertion order: 1, then 3.
    EXPECT_EQ(ids(Query<data::DialogueChoice>(db_).OrderBy("ButtonOrder").ToList()),
              (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(ids(Query<data::DialogueChoice>(db_).Where(Col("ButtonOrder") >= 2 && Col("Id") < 4).ToList()),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(Query<data::DialogueChoice>(db_).Where(Col("Id").In(std::vector<int>{})).Count(), 0);
    // SQLite limits how many values one statement can bind, and a list of 2000 must still work. It
    // holds 0 to 1999, of which only ids 1 to 4 exist.
    std::vector<int> many(2000);
    for (int i = 0; i < 2000; ++i)
        many[i] = i;
    EXPECT_EQ(Query<data::DialogueChoice>(db_).Where(Col("Id").In(many)).Count(), 4);
}

TEST_F(TableMappingTest, FirstWithoutRowRaisesNamingThePredicate) {
    try {
        Query<data::BaseItem>(db_).Where(Col("Id") == 5 && Col("SpriteName") == "a?b").First();
        FAIL() << "no error";
    } catch (const NoRowError& e) {
        // The message shows the values in place, and the question mark inside the text must stay
        // as it is, not be taken for a placeholder.
        EXPECT_STREQ(e.what(), "no row of BaseItem matches (\"Id\" = 5) AND (\"SpriteName\" = 'a?b')");
    }
}

TEST_F(TableMappingTest, UnknownColumnIsRefusedBeforeAnythingRuns) {
    EXPECT_THROW(Query<data::BaseItem>(db_).Where(Col("Rarty") == 1), DatabaseError);
    // Column names are matched by case here, although SQLite itself ignores it. Neither query is
    // run, so the error comes from building it.
    EXPECT_THROW(Query<data::BaseItem>(db_).OrderBy("price"), DatabaseError);
}

TEST_F(TableMappingTest, BulkInsertKeepsNothingWhenARowFails) {
    // The third row repeats id 1, which the unique Id column refuses, so the two rows before it
    // must be undone as well.
    std::vector<data::DialogueChoice> rows{Choice(1, 1, "a"), Choice(2, 1, "b"), Choice(1, 1, "again")};
    EXPECT_THROW(TableMapping<data::DialogueChoice>::InsertAll(db_, rows), DatabaseError);
    EXPECT_EQ(Query<data::DialogueChoice>(db_).Count(), 0);
}

TEST_F(TableMappingTest, StoredValueTheFieldCannotHoldIsAnError) {
    // Plain SQL goes around the record type, and the column takes any integer, so the error comes
    // only when ToList reads the row.
    db_.Execute("INSERT INTO BaseItem VALUES (1, 10, 9, 1900, 3000, 'x')");
    try {
        Query<data::BaseItem>(db_).ToList();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("BaseItem.Rarity"), std::string::npos) << e.what();
    }
}
