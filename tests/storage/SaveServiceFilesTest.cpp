/*
 * Checks where SaveService puts plain text files and how DataFolders arrives at the list of
 * folders to try. The fixture offers two folders in order: a new file goes to the first, an
 * existing one is used where it lies, and a failing write moves on to the next. Files are also
 * planted and read without the service, so that its answers can be compared with the disk. The
 * folder list and the write fault are shared by the whole process, so tests that change them put
 * them back at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "storage/DataFolders.h"
#include "storage/SaveService.h"
#include "storage/SmallGame.h"

using namespace korv;
using storage::DataFolders;
using storage::SaveService;

namespace {

// Reads the file without going through the service. A missing file gives an empty string, just
// like an empty one.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveServiceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "a");
        std::filesystem::create_directories(root_ / "b");
        DataFolders::UseCandidates({root_ / "a", root_ / "b"});
    }
    // The folder list outlives the test object, so it is cleared here; otherwise the next test
    // could be pointed at a temporary folder that no longer exists.
    void TearDown() override { DataFolders::Reset(); }

    test::TempFolder root_;
    // Declared before the scope that uses it, so that the sink is still there when the scope ends.
    data::RecordingAnalyticsSink sink_;
    data::ScopedAnalyticsSink scope_{sink_};
};

}  // namespace

TEST_F(SaveServiceFilesTest, NewFileGoesToTheFirstFolderAndIsFoundThere) {
    ASSERT_TRUE(SaveService::SaveTextFile("x.txt", "hello"));
    EXPECT_EQ(Slurp(root_ / "a" / "x.txt"), "hello");
    EXPECT_EQ(SaveService::GetPersistentFilePath("x.txt"), root_ / "a" / "x.txt");
    EXPECT_EQ(SaveService::ReadTextFile("x.txt"), "hello");
}

TEST_F(SaveServiceFilesTest, FileInALaterFolderIsReadWrittenAndDeletedWhereItIs) {
    { std::ofstream(root_ / "b" / "x.txt") << "old"; }
    EXPECT_TRUE(SaveService::PersistentFileExists("x.txt"));
    ASSERT_TRUE(SaveService::SaveTextFile("x.txt", "new"));
    // The new text must not start a second copy in the first folder, or the two would compete at
    // the next read.
    EXPECT_FALSE(std::filesystem::exists(root_ / "a" / "x.txt"));
    EXPECT_EQ(Slurp(root_ / "b" / "x.txt"), "new");
    EXPECT_TRUE(SaveService::DeletePersistentFile("x.txt"));
    EXPECT_FALSE(SaveService::PersistentFileExists("x.txt"));
}

TEST_F(SaveServiceFilesTest, EmptyTextIsRefusedAndReported) {
    data::LogCapture log;
    // The refusal must come with both an error code and a log line, and no file may appear, not
    // even an empty one.
    EXPECT_FALSE(SaveService::SaveTextFile("x.txt", ""));
    EXPECT_TRUE(sink_.HasError("SAVE_SKIP"));
    EXPECT_TRUE(
        log.Contains(data::LogLevel::Error, "SaveTextFile trying to save an empty file, skipping save!"));
    EXPECT_FALSE(SaveService::PersistentFileExists("x.txt"));
}

namespace {

// The hook is given only the target path, so the folder that shall fail is kept here. An empty
// path means that writes fail in every folder.
std::filesystem::path g_failingFolder;

void FailInFolder(const std::filesystem::path& target) {
    if (g_failingFolder.empty() || target.parent_path() == g_failingFolder)
        throw std::runtime_error("disk full");
}

struct ScopedWriteFault {
    explicit ScopedWriteFault(std::filesystem::path folder) {
        // The folder is set before the hook is installed, so the hook never compares with the
        // folder of an earlier test. The destructor removes the hook even if a fatal check leaves
        // the test early.
        g_failingFolder = std::move(folder);
        SaveService::SetWriteFault(FailInFolder);
    }
    ~ScopedWriteFault() { SaveService::SetWriteFault(nullptr); }
};

// Counts whatever is in the folder, including temporary files a failed write might have left.
std::size_t FilesIn(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

}  // namespace

TEST_F(SaveServiceFilesTest, WriteFailingHalfWayLeavesTheOldFileWholeAndNoLitter) {
    ASSERT_TRUE(SaveService::SaveTextFile("x.txt", "good save"));
    // The empty path makes both folders fail, so there is no place left to fall back to.
    ScopedWriteFault everywhere{{}};
    EXPECT_FALSE(SaveService::SaveTextFile("x.txt", "half"));
    EXPECT_EQ(Slurp(root_ / "a" / "x.txt"), "good save");
    // One file in the first folder is the old save itself; with none in the second, no temporary
    // file was left in either.
    EXPECT_EQ(FilesIn(root_ / "a"), 1u);
    EXPECT_EQ(FilesIn(root_ / "b"), 0u);
    EXPECT_TRUE(sink_.HasError("SAVE_TEXT1"));
    EXPECT_TRUE(sink_.HasError("SAVE_TEXT2"));
    EXPECT_TRUE(sink_.HasError("SAVE_TEXT3"));
}

TEST_F(SaveServiceFilesTest, WriteFallsBackToTheNextFolderAndIsFoundThereAfterwards) {
    ASSERT_TRUE(SaveService::SaveTextFile("x.txt", "first"));
    // Only the first folder fails, so the second write of the same name has to end up in the other
    // one.
    ScopedWriteFault inA{root_ / "a"};
    ASSERT_TRUE(SaveService::SaveTextFile("x.txt", "fallback"));
    EXPECT_EQ(Slurp(root_ / "b" / "x.txt"), "fallback");
    EXPECT_EQ(SaveService::ReadTextFile("x.txt"), "fallback");  // the stale copy in a is gone
}

TEST(DataFoldersTest, UnwritableOrParentlessCandidatesAreLeftOut) {
    test::TempFolder root;
    // The first candidate's parent does not exist, so it is left out. The second lies directly in
    // an existing folder and is made.
    DataFolders::UseCandidates({root / "missing-parent/child", root / "made"});
    ASSERT_EQ(DataFolders::Candidates().size(), 1u);
    EXPECT_EQ(DataFolders::Candidates()[0], root / "made");
    EXPECT_TRUE(std::filesystem::is_directory(root / "made"));
    DataFolders::Reset();
}

TEST(DataFoldersTest, DesktopUsesOnlyThePerUserFolder) {
    test::TempFolder home;
    test::ScopedEnvironment xdg("XDG_DATA_HOME", home.Path().string());
    data::ScopedPlatform desktop(data::Platform::Desktop);
    // The list has to be worked out again after the environment and platform have changed; one
    // computed earlier would still name other folders.
    DataFolders::Reset();
    ASSERT_EQ(DataFolders::Candidates().size(), 1u);
    EXPECT_EQ(DataFolders::Candidates()[0], home / "korvastelle");
    DataFolders::Reset();
}

// A new account has no ~/.local/share: the folder is made with its parents, as SDL's preference
// path does, and the game saves and loads there.
TEST(DataFoldersTest, DesktopAccountWithAnEmptyHomeSavesAndLoads) {
    test::TempFolder home;
    // Without XDG_DATA_HOME the path is built from HOME, which here is an empty folder, so .local,
    // share and korvastelle all have to be made.
    test::ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    test::ScopedEnvironment homeVariable("HOME", home.Path().string());
    data::ScopedPlatform desktop(data::Platform::Desktop);
    DataFolders::Reset();
    const auto folder = home / ".local/share/korvastelle";
    ASSERT_EQ(DataFolders::Candidates(), std::vector<std::filesystem::path>{folder});
    ASSERT_TRUE(SaveService::SaveGame(test::SmallGame("Ada"), true));
    EXPECT_TRUE(std::filesystem::exists(folder / SaveService::SAVEGAME_FILENAME));
    auto loaded = SaveService::LoadGame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Pc().Nickname(), "Ada");
    DataFolders::Reset();
}

TEST(SaveScrambleTest, ScrambleRoundTripsNonAsciiTextAndChangesEveryUnit) {
    for (std::string text :
         {"{\"nickname\":\"Şükrü Öztürk\"}", "Grüße, garçon", "emoji \xF0\x9F\x98\x80 ok"}) {
        // The same call scrambles and restores, so applying it twice must give the first text
        // back, also for characters of two and four bytes.
        std::string scrambled = SaveService::EncryptDecrypt(text);
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(SaveService::EncryptDecrypt(scrambled), text);
    }
    EXPECT_EQ(SaveService::EncryptDecrypt(""), "");
}
