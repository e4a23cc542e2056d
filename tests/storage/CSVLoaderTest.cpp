/*
 * Imports a folder of CSV files into a database and checks both outcomes: a complete import that
 * replaces an existing target, and a series of single faults that must each throw ImportError with
 * an exact message. The fixture works on a copy of the sources in a temporary folder, so a test
 * can spoil a line, a whole text or the presence of a file. The output folder starts empty and
 * should hold just the target after an import, so counting its entries reveals leftovers. Sources
 * must be spoiled after FreshSources, which throws away earlier changes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "data/Log.h"
#include "storage/CSVLoader.h"
#include "storage/ImportError.h"
#include "storage/Query.h"

using namespace korv;
using namespace korv::storage;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// Only read from: the tests change the copy that FreshSources makes.
const fs::path FIXTURES = fs::path(KORV_FIXTURES_DIR) / "db";

// Binary mode keeps line endings and odd bytes as they are, so comparisons are byte for byte. A
// file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// importer can read it at once. Old content is replaced, and zero bytes inside the string are
// written too.
void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A copy of the fixture sources, to be spoiled one line at a time.
class CSVLoaderTest : public ::testing::Test {
protected:
    // The output folder has to exist before a test writes the old target into it.
    void SetUp() override {
        fs::create_directories(out_);
        FreshSources();
    }

    // Deletes the folder before copying, so a file that the last case removed or spoiled comes
    // back, and copy_file never meets an existing file, which it would refuse to overwrite.
    void FreshSources() {
        fs::remove_all(sources_);
        fs::create_directories(sources_);
        for (const auto& entry : fs::directory_iterator(FIXTURES))
            fs::copy_file(entry.path(), sources_ / entry.path().filename());
    }

    void ReplaceLine(const std::string& file, int line, const std::string& text) {
        std::istringstream in(Slurp(sources_ / file));
        std::string result, current;
        for (int n = 1; std::getline(in, current); ++n)
            result += (n == line ? text : current) + "\n";
        Write(sources_ / file, result);
    }

    std::size_t FilesInOut() const {
        return std::distance(fs::directory_iterator(out_), fs::directory_iterator());
    }

    // Declared first because the paths below are built from it, in order of declaration.
    test::TempFolder root_;
    fs::path sources_ = root_ / "sources";
    fs::path out_ = root_ / "out";
    fs::path target_ = out_ / "korvastelle.db";
};

}  // namespace

TEST_F(CSVLoaderTest, ImportWritesEveryTableInOrderAndLeavesNoTemporaryFile) {
    data::LogCapture log;
    // The old target is not even a database, so the import has to replace it and cannot succeed by
    // opening it.
    Write(target_, "the previous database");
    CSVLoader::ImportInto(sources_, target_);

    auto lines = log.Lines();
    std::vector<std::string> info;
    for (const auto& line : lines)
        if (line.level == data::LogLevel::Info)
            info.push_back(line.message);
    // Comparing the whole list fixes the order of the tables and the row counts, and fails on an
    // extra Info line as well.
    EXPECT_EQ(info, (std::vector<std::string>{
                        "BaseItem initialization finished, 15 added!",
                        "Generality initialization finished, 5 added!",
                        "ItemContext initialization finished, 5 added!",
                        "ItemPersonality initialization finished, 4 added!",
                        "BaseShop initialization finished, 3 added!",
                        "Article initialization finished, 5 added!",
                        "DirectEvent initialization finished, 6 added!",
                        "Encounter initialization finished, 2 added!",
                        "EncounterCondition initialization finished, 3 added!",
                        "Dialogue initialization finished, 3 added!",
                        "DialogueChoice initialization finished, 5 added!",
                        "All CSV loaded on database!",
                    }));
    // A missing sprite name is logged as an error but does not stop the import; the item reads
    // back with "DummyBox2" below.
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "Item with id 3 has no spritename!"));
    // The single entry is the target itself.
    EXPECT_EQ(FilesInOut(), 1u);

    SqliteConnection db(target_, SqliteConnection::OpenMode::Existing);
    CheckContentSchema(db);
    EXPECT_EQ(Query<data::BaseItem>(db).Where(Col("Id") == 3).First().SpriteName(), "DummyBox2");
}

// Every fault names the file, the line and the cell, and the old database stays as it was.
TEST_F(CSVLoaderTest, BadSourcesFailWithFileLineAndCellAndLeaveTheTargetAlone) {
    // Each case spoils one place, yet the error may point elsewhere: turning dialogue 20 into a
    // non-start row is reported at encounter 2 in Encounter.csv. In the Article case the five rows
    // hold the ids 1, 2, 7, 4 and 5, so 3 is missing and the row with 7 is named. Ids without gaps
    // matter because a random article is drawn as a number from 1 to the count.
    struct Case {
        const char* file;
        int line;  // 0: the file's whole text is `text`; -1: the file is removed
        // A std::string and not a plain pointer, because some texts contain zero bytes; the s
        // suffix on those literals keeps what follows the first zero.
        std::string text;
        const char* message;
    } cases[] = {
        {"BaseItem.csv", 3, "2,Vase,80,SUPER,1950,1980,vase",
         "BaseItem.csv line 3, cell 4 (rarity): \"SUPER\" is no member of Rarity"},
        {"BaseItem.csv", 2, "1,Old chair,5O,COMMON,1900,,chair",
         "BaseItem.csv line 2, cell 3 (price): \"5O\" is not a whole number"},
        {"BaseItem.csv", 2, "1,Old chair,50,COMMON,,,chair",
         "BaseItem.csv line 2, cell 5 (yearMin): \"\" is not a whole number"},
        {"ItemContext.csv", 2, "1,War,\"1,5\",RARE,1960,",
         "ItemContext.csv line 2, cell 3 (priceModifier): \"1,5\" is not a number with \".\" as decimal "
         "point"},
        {"Generality.csv", 2, "1,Mario,Rossi", "Generality.csv line 2, cell 4: expected 4 cells, found 3"},
        {"Generality.csv", 3, "2,Anna,Bianchi,W",
         "Generality.csv line 3, cell 4 (sex): \"W\" is no member of Sex"},
        {"BaseShop.csv", 4, "1,Corner,5,20,2,6,SUBURB,10000,500,shop",
         "BaseShop.csv line 4, cell 1 (id): id 1 is already used on line 2"},
        {"Article.csv", 4, "7,Gap",
         "Article.csv line 4, cell 1 (id): article ids must run from 1 to 5 without gaps; 3 is missing"},
        {"DirectEvent.csv", 2, "1,Lucky,,Yes,NONE,True,WIN_CASH,10,100,500,0",
         "DirectEvent.csv line 2, cell 4 (positive): \"Yes\" is not a flag (True or False)"},
        {"DirectEvent.csv", 2, "1,Lucky,,True,NONE,True,,10,100,500,0",
         "DirectEvent.csv line 2, cell 7 (effect): empty cell: a member name of EventEffect is needed"},
        {"Encounter.csv", 2, "1,\"A stolen watch,True,5,POLICEMAN,",
         "Encounter.csv line 2, cell 2: a quoted cell is not closed"},
        {"Encounter.csv", 3, "2,Protection offer,False,3,,itemName_4",
         "Encounter.csv line 3, cell 5 (npcKey): empty cell: a member name of EncounterNPC is needed"},
        {"EncounterCondition.csv", 3, "2,1,DAY_PASSED,20",
         "EncounterCondition.csv line 3, cell 3 (key): encounter 1 already has a DAY_PASSED condition on "
         "line 2"},
        {"EncounterCondition.csv", 4, "3,9,OUTCOME,POLICE1_OK",
         "EncounterCondition.csv line 4, cell 2 (encounterId): no encounter has id 9"},
        {"Dialogue.csv", 3, "11,1,Follow-up,True,police_1_end",
         "Dialogue.csv line 3, cell 4 (isStart): encounter 1 already has a start dialogue on line 2"},
        {"Dialogue.csv", 4, "20,2,Protection,False,mafia_1_start",
         "Encounter.csv line 3, cell 1 (id): encounter 2 has no start dialogue"},
        {"DialogueChoice.csv", 3, "100,10,1,police_1_yes,ALWAYS,,NONE,,20",
         "DialogueChoice.csv line 3, cell 9 (nextDialogueId): encounter 1 has no dialogue 20 (-1 or empty "
         "ends "
         "the encounter)"},
        {"DialogueChoice.csv", 2, "101,99,2,police_1_no,,,OUTCOME,POLICE1_KO,",
         "DialogueChoice.csv line 2, cell 2 (dialogueId): no dialogue has id 99"},
        {"DialogueChoice.csv", 4, "102,10,3,police_1_pay,HAS_MONEY,500,LOSE_LEVEL_CASH,1000,-1",
         "DialogueChoice.csv line 4, cell 5 (conditionKey): \"HAS_MONEY\" is no member of "
         "DialogueChoiceConditionKey"},
        {"Article.csv", -1, "", "Article.csv: the file is missing"},
        {"Dialogue.csv", 0, "id,encounterId,description,isStart,baloonTextKey\n",
         "Dialogue.csv line 1: no rows after the header line"},
        {"Generality.csv", 0, "", "Generality.csv: no rows after the header line"},
        {"Generality.csv", 3, "2,Jos\xE9,Bianchi,M",
         "Generality.csv line 3, cell 2: not UTF-8: save the file as UTF-8"},
        {"Generality.csv", 3, "2,An\0na,Bianchi,F"s,
         "Generality.csv line 3, cell 2: holds the control character U+0000"},
        {"Generality.csv", 0, "\xFF\xFEi\0d\0,\0n\0a\0m\0e\0\n\0"s,
         "Generality.csv: the file is UTF-16: save it as UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Undoes the fault of the previous case, so that each message comes from one fault alone.
        FreshSources();
        if (c.line == -1)
            fs::remove(sources_ / c.file);
        else if (c.line == 0)
            Write(sources_ / c.file, c.text);
        else
            ReplaceLine(c.file, c.line, c.text);
        // Written again for each case, so a target damaged by one case cannot fail the next.
        Write(target_, "the previous database");
        try {
            CSVLoader::ImportInto(sources_, target_);
            // Reached only if the import did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ImportError& e) {
            // The conversion to std::string makes this compare text; two char pointers would be
            // compared by address.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(Slurp(target_), "the previous database");
        // A failed import must also clear away whatever it wrote beside the target.
        EXPECT_EQ(FilesInOut(), 1u);
    }
}
