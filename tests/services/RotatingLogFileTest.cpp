/*
 * Drives a size-bounded log file in a scratch folder and reads it back from disk, to pin when it
 * rotates, what a second run adds and that an unwritable path costs entries but raises nothing.
 */
#include "services/RotatingLogFile.h"

#include "services/ServicesFixture.h"

namespace korv::services::test {
namespace {

using RotatingLogFileTest = ServicesTest;

TEST_F(RotatingLogFileTest, PastItsBoundTheFileStartsAgainAndKeepsOnePreviousCopy) {
    auto path = folder / "entries.log";
    {
        // The first two entries take 11 + 12 = 23 bytes; the third would make 34, past 25, so
        // those two move to the previous copy.
        RotatingLogFile file(path, 25);
        for (const char* entry : {"first line\n", "second line\n", "third line\n", "fourth line\n"})
            file.Append(entry);
        file.Flush();
        EXPECT_EQ(ReadFile(path), "third line\nfourth line\n");
        EXPECT_EQ(ReadFile(RotatingLogFile::PreviousPath(path)), "first line\nsecond line\n");
    }
    RotatingLogFile reopened(path, 1000);
    reopened.Append("fifth line\n");
    reopened.Flush();
    EXPECT_EQ(ReadFile(path), "third line\nfourth line\nfifth line\n") << "a new run appends";
}

TEST_F(RotatingLogFileTest, AFolderThatCannotBeWrittenLosesTheEntriesButNeverStopsTheCaller) {
    RotatingLogFile file(folder / "missing" / "entries.log", 1000);
    file.Append("lost\n");
    file.Flush();
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace korv::services::test
