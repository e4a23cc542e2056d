/*
 * Plays a crash or a failing medium against the writers of the game's files and checks what is
 * left on disk. Leftover plants a half-written temporary beside a target, and the next write of
 * that target must remove it without touching other files. The last test makes one step of a save
 * fail, then compares the folder and the bytes of the save with those from before. The candidate
 * folders and the write fault are global state, so a test that sets them also clears them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "TempFolder.h"
#include "data/Guid.h"
#include "storage/AtomicFile.h"
#include "storage/CSVLoader.h"
#include "storage/DataFolders.h"
#include "storage/FilePreferenceStore.h"
#include "storage/SaveService.h"
#include "storage/SmallGame.h"

using namespace korv;
using storage::AtomicFile;
namespace fs = std::filesystem;

namespace {

void Put(const fs::path& p, const std::string& text) {
    // The stream is a temporary object, so the file is closed and complete when this statement
    // ends.
    std::ofstream(p, std::ios::binary) << text;
}

fs::path Leftover(const fs::path& target, const std::string& suffix = "") {
    fs::path path = target;
    // A new Guid keeps several leftovers of one target apart. The suffix makes the name of a side
    // file, such as a database journal.
    path += AtomicFile::TEMPORARY_MARK + data::Guid::NewGuid() + suffix;
    Put(path, "half written");
    return path;
}

}  // namespace

TEST(AtomicFileTest, RemovesOnlyTheTemporariesOfItsOwnTarget) {
    test::TempFolder folder;
    const fs::path target = folder / "savegame.dat";
    const fs::path stale = Leftover(target);
    const fs::path journal = Leftover(target, "-journal");
    const fs::path otherFile = Leftover(folder / "savegame.bak");
    // The name resembles a temporary of this target but ends in a word instead of a Guid, so it
    // must survive.
    const fs::path lookAlike = folder / "savegame.dat.tmp-notes";
    Put(lookAlike, "the player's own file");

    AtomicFile::Write(target, "new");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(lookAlike));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
}

// Every writer of the game's files goes through the same replace, so a crash's leftovers of each
// are gone after its next write.
TEST(AtomicFileTest, EveryWriterClearsWhatACrashLeftOfItsFile) {
    test::TempFolder root;
    const fs::path data = root / "data";
    fs::create_directories(data);
    storage::DataFolders::UseCandidates({data});
    struct Case {
        const char* name;
        fs::path target;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"save", data / storage::SaveService::SAVEGAME_FILENAME,
         [] { ASSERT_TRUE(storage::SaveService::SaveGame(test::SmallGame(), false)); }},
        {"backup", data / storage::SaveService::BACKUP_SAVEGAME_FILENAME,
         [] { ASSERT_TRUE(storage::SaveService::SaveGame(test::SmallGame(), true)); }},
        {"preferences", data / storage::FilePreferenceStore::FILENAME,
         [&] { storage::FilePreferenceStore(data).SetInt("SKIP_QUEUE", 1); }},
        {"importer", root / "korvastelle.db",
         [&] {
             // The database lies beside the data folder, not in it, so the importer is given its
             // target path directly.
             storage::CSVLoader::ImportInto(fs::path(KORV_FIXTURES_DIR) / "db", root / "korvastelle.db");
         }},
    };
    for (const auto& c : cases) {
        const fs::path stale = Leftover(c.target);
        // A failed ASSERT inside a writer leaves only that lambda, so the checks below still run
        // and name the case.
        c.write();
        EXPECT_TRUE(fs::exists(c.target)) << c.name;
        EXPECT_FALSE(fs::exists(stale)) << c.name;
    }
    storage::DataFolders::Reset();
}

// A medium that refuses the write, the sync or the rename leaves the last good save as it was and
// no temporary file beside it.
TEST(AtomicFileTest, AFailedStepLeavesTheOldSaveAndNoTemporary) {
    test::TempFolder folder;
    storage::DataFolders::UseCandidates({folder.Path()});
    ASSERT_TRUE(storage::SaveService::SaveGame(test::SmallGame(), false));
    const fs::path save = folder / storage::SaveService::SAVEGAME_FILENAME;
    std::ifstream in(save, std::ios::binary);
    const std::string good(std::istreambuf_iterator<char>(in), {});
    data::Game changed = test::SmallGame();
    // A different reputation makes the new save differ from the old one, so a write that got
    // through would show in the bytes.
    changed.SetReputation(90);
    for (const AtomicFile::Step failing :
         {AtomicFile::Step::WRITE, AtomicFile::Step::SYNC, AtomicFile::Step::RENAME}) {
        // The hook is told which step is being taken. Throwing at one of them ends the save there,
        // and SaveGame turns the error into false.
        AtomicFile::SetWriteFault([failing](const fs::path&, AtomicFile::Step step) {
            if (step == failing)
                throw std::runtime_error("the medium failed");
        });
        EXPECT_FALSE(storage::SaveService::SaveGame(changed, false)) << static_cast<int>(failing);
        // An empty function removes the fault, so that it cannot reach a later save.
        AtomicFile::SetWriteFault({});
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            left.push_back(entry.path().filename());
        EXPECT_EQ(left, std::vector<fs::path>{storage::SaveService::SAVEGAME_FILENAME})
            << static_cast<int>(failing);
        std::ifstream kept(save, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), good) << static_cast<int>(failing);
    }
    storage::DataFolders::Reset();
}
