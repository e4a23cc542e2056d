/*
 * Follows a whole game through SaveService: to JSON, scrambled, into a file, and back through the
 * checks of the reader. Around that path it covers the backup, import from the cloud, the plain
 * text copy, screenshots and saves made on the writer thread. Tests plant and read raw files
 * themselves, and failures are brought about by a write hook that throws for one file name or one
 * folder. What the service reports is checked through a recording sink for error codes and a
 * captured log. The hook and the folder list are shared by the process and must be reset after
 * use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>

#include "TempFolder.h"
#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "storage/AtomicFile.h"
#include "storage/DataFolders.h"
#include "storage/GameJson.h"
#include "storage/SaveService.h"
#include "storage/SmallGame.h"

using namespace korv;
using data::LogLevel;
using storage::DataFolders;
using storage::GameJson;
using storage::SaveService;
namespace fs = std::filesystem;

namespace {

// Reads the raw bytes, still scrambled. A missing file reads as an empty string, so tests that
// care about the difference also ask whether the file exists.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// text is on disk when the next line runs.
void Put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// The text stands in for the game in comparisons, so two games count as equal when every written
// field is equal.
std::string Json(const data::Game& game) {
    return GameJson::ToJson(game).value_or("");
}

// Makes every write of one file name fail after its temporary file is written.
std::string g_failingName;
// Only the file name is compared, so the write fails in the fallback folder too, while a file of
// another name still gets through.
void FailForName(const fs::path& target) {
    if (target.filename() == g_failingName)
        throw std::runtime_error("disk full");
}
// The name is stored before the hook goes in, and the hook goes away with the object, so the code
// after the block writes normally again.
struct ScopedFailingFile {
    explicit ScopedFailingFile(std::string name) {
        g_failingName = std::move(name);
        SaveService::SetWriteFault(FailForName);
    }
    ~ScopedFailingFile() { SaveService::SetWriteFault(nullptr); }
};

// Makes every write into one folder fail.
fs::path g_failingFolder;
// Only the folder is compared, so the same file can still be written in the next candidate.
void FailInFolder(const fs::path& target) {
    if (target.parent_path() == g_failingFolder)
        throw std::runtime_error("read-only medium");
}
struct ScopedFailingFolder {
    explicit ScopedFailingFolder(fs::path folder) {
        g_failingFolder = std::move(folder);
        SaveService::SetWriteFault(FailInFolder);
    }
    ~ScopedFailingFolder() { SaveService::SetWriteFault(nullptr); }
};

class SaveServiceGameTest : public ::testing::Test {
protected:
    void SetUp() override { StartRun(); }
    void TearDown() override { DataFolders::Reset(); }

    // A new run of the game: the candidate list is computed again.
    void StartRun() {
        DataFolders::Reset();
        // Neither folder is made by the fixture: their parent exists, so DataFolders makes them
        // itself. Listing the empty b_ in the tests relies on this.
        DataFolders::UseCandidates({a_, b_});
    }

    std::vector<fs::path> FilesIn(const fs::path& folder) const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        // A directory is listed in no fixed order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The order of the members matters: the paths are built from root_, the two file names from
    // a_, and the scope needs the sink before it.
    test::TempFolder root_;
    fs::path a_ = root_ / "a";
    fs::path b_ = root_ / "b";
    fs::path save_ = a_ / SaveService::SAVEGAME_FILENAME;
    fs::path backup_ = a_ / SaveService::BACKUP_SAVEGAME_FILENAME;
    data::RecordingAnalyticsSink sink_;
    data::ScopedAnalyticsSink scope_{sink_};
    data::LogCapture log_;
};

}  // namespace

TEST_F(SaveServiceGameTest, SavedGameIsScrambledJsonThatLoadsBackWhole) {
    const data::Game game = test::SmallGame();
    ASSERT_TRUE(SaveService::SaveGame(game, false));
    const std::string first = Slurp(save_);
    ASSERT_TRUE(SaveService::SaveGame(game, false));
    EXPECT_EQ(Slurp(save_), first);  // identical bytes twice
    // A key that begins the plain JSON must not be found in the file, which shows that the text
    // was scrambled before it was written.
    EXPECT_EQ(first.find("gamePhase"), std::string::npos);

    auto plain = SaveService::ReadSaveGame();
    ASSERT_TRUE(plain);
    // ReadSaveGame gives the text with the scramble already undone.
    EXPECT_EQ(*plain, Json(game));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Game saved: " + save_.string()));

    auto loaded = SaveService::LoadGame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Json(*loaded), Json(game));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Game loaded!"));
    EXPECT_FALSE(fs::exists(backup_));
}

TEST_F(SaveServiceGameTest, NonAsciiNicknameSurvivesTheScrambledFile) {
    for (const std::string nickname : {"Şule Yıldırım İğneci", "Björn Müßig", "Hélène Garçon-Dûpré"}) {
        ASSERT_TRUE(SaveService::SaveGame(test::SmallGame(nickname), false));
        auto loaded = SaveService::LoadGame();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Pc().Nickname(), nickname);
    }
}

// One bad byte in a name used to make every later save fail.
TEST_F(SaveServiceGameTest, GameHoldingABadByteIsSavedAndLoadsBack) {
    // The byte E9 is not valid UTF-8 in front of an l. It must cost only itself: U+FFFD takes its
    // place and the letters around it survive.
    ASSERT_TRUE(SaveService::SaveGame(test::SmallGame("Ad\xE9la"), false));
    auto loaded = SaveService::LoadGame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Pc().Nickname(), "Ad\xEF\xBF\xBDla");
}

TEST_F(SaveServiceGameTest, BackupFollowsTheSaveOnlyWhenAsked) {
    data::Game game = test::SmallGame();
    ASSERT_TRUE(SaveService::SaveGame(game, true));
    EXPECT_EQ(Slurp(backup_), Slurp(save_));
    // The log speaks of an empty backup being created first, before the message that the backup
    // was saved.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Empty backup game created..."));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Backup game saved: " + backup_.string()));

    const std::string weekly = Slurp(backup_);
    // The changed reputation makes the next save differ, so an untouched backup can be told from
    // one that was written again.
    game.SetReputation(80);
    ASSERT_TRUE(SaveService::SaveGame(game, false));
    EXPECT_EQ(Slurp(backup_), weekly);
    EXPECT_NE(Slurp(save_), weekly);
}

TEST_F(SaveServiceGameTest, SaveFailingHalfWayKeepsTheLastGoodSave) {
    data::Game game = test::SmallGame();
    ASSERT_TRUE(SaveService::SaveGame(game, false));
    const std::string good = Slurp(save_);
    game.SetReputation(90);
    {
        ScopedFailingFile failing(SaveService::SAVEGAME_FILENAME);
        // A backup is asked for, but with the save itself failing none may be made: the folder
        // listing below holds the old save alone.
        EXPECT_FALSE(SaveService::SaveGame(game, true));
    }
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Game NOT saved!"));
    EXPECT_TRUE(sink_.HasError("SAVE_TEXT1"));
    EXPECT_EQ(Slurp(save_), good);
    EXPECT_EQ(FilesIn(a_), std::vector<fs::path>{SaveService::SAVEGAME_FILENAME});
    EXPECT_TRUE(FilesIn(b_).empty());
    // 64 is the reputation of the small game, so the old save is the one that loads and not the
    // failed one with 90.
    EXPECT_EQ(SaveService::LoadGame()->Reputation(), 64);
}

TEST_F(SaveServiceGameTest, BackupFailingHalfWayKeepsTheOldBackupAndTheSaveSucceeds) {
    data::Game game = test::SmallGame();
    ASSERT_TRUE(SaveService::SaveGame(game, true));
    const std::string weekly = Slurp(backup_);
    game.SetReputation(90);
    {
        ScopedFailingFile failing(SaveService::BACKUP_SAVEGAME_FILENAME);
        // The result tells about the save alone. A failed backup is reported under its own code
        // and does not turn the save into a failure.
        EXPECT_TRUE(SaveService::SaveGame(game, true));
    }
    EXPECT_TRUE(sink_.HasError("CREATE_BACKUP"));
    EXPECT_EQ(Slurp(backup_), weekly);
    EXPECT_EQ(SaveService::LoadGame()->Reputation(), 90);
}

TEST_F(SaveServiceGameTest, GameThatBreaksTheRulesIsNotWrittenOverAGoodSave) {
    ASSERT_TRUE(SaveService::SaveGame(test::SmallGame(), false));
    const std::string good = Slurp(save_);
    data::Game broken = test::SmallGame();
    // Reputation must lie between 1 and 100. The game is refused before the file is touched, since
    // a save that cannot be loaded is worse than an older one.
    broken.SetReputation(0);
    EXPECT_FALSE(SaveService::SaveGame(broken, false));
    EXPECT_TRUE(sink_.HasError("SAVE"));
    EXPECT_EQ(Slurp(save_), good);
}

TEST_F(SaveServiceGameTest, DamagedSaveFallsBackToAGoodBackupAndIsKeptAside) {
    ASSERT_TRUE(SaveService::SaveGame(test::SmallGame(), true));
    // Three ways to be damaged: a text that does not parse, one that parses but breaks a rule, and
    // an empty file.
    const std::string damagedTexts[] = {
        SaveService::EncryptDecrypt("{\"gamePhase\":0,"),    // cut short
        SaveService::EncryptDecrypt(R"({"reputation":0})"),  // parses, does not validate
        "",
    };
    for (const std::string& damaged : damagedTexts) {
        Put(save_, damaged);
        // Codes from the round before are dropped, or they would satisfy the check for LOAD below.
        sink_.Clear();
        // Loading alone does not turn to the backup; the caller has to ask for that with the next
        // call.
        EXPECT_FALSE(SaveService::LoadGame());
        EXPECT_TRUE(sink_.HasError("LOAD"));

        auto restored = SaveService::CopyBackupAndLoadGame();
        ASSERT_TRUE(restored);
        EXPECT_EQ(Json(*restored), Json(test::SmallGame()));
        // The backup now also stands as the save, so the next ordinary load finds a good game.
        EXPECT_EQ(Slurp(save_), Slurp(backup_));
        std::vector<fs::path> kept;
        for (const auto& name : FilesIn(a_))
            if (name.string().starts_with("savegame.dat.replaced-"))
                kept.push_back(a_ / name);
        // Fatal, because taking the last element of an empty list is undefined.
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(Slurp(kept.back()), damaged);
        // The copies set aside are removed so that the next round finds only its own.
        for (const auto& path : kept)
            fs::remove(path);
    }
}

TEST_F(SaveServiceGameTest, DamagedBackupNeverReplacesTheSave) {
    ASSERT_TRUE(SaveService::SaveGame(test::SmallGame(), false));
    const std::string damagedSave = SaveService::EncryptDecrypt("{broken");
    Put(save_, damagedSave);
    // The first text is the service's own placeholder for a backup without a game; the second is
    // valid JSON but a list instead of a record.
    for (const std::string& backup :
         {std::string(SaveService::EMPTY_BACKUP), SaveService::EncryptDecrypt("[]")}) {
        Put(backup_, backup);
        sink_.Clear();
        EXPECT_FALSE(SaveService::CopyBackupAndLoadGame());
        EXPECT_TRUE(sink_.HasError("LOAD"));
        // The backup is checked before the save is moved aside, so a bad one costs nothing: even
        // the damaged save stays where it was.
        EXPECT_EQ(Slurp(save_), damagedSave);
        EXPECT_EQ(FilesIn(a_).size(), 2u);  // nothing moved, nothing added
    }
    // With no backup file at all, the call ends with a log line instead of a game.
    fs::remove(backup_);
    EXPECT_FALSE(SaveService::CopyBackupAndLoadGame());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Trying to copy backup and load game but backup is empty"));
}

TEST_F(SaveServiceGameTest, SaveInAFallbackFolderIsFoundAgainAtTheNextStart) {
    {
        // Only the first folder refuses writes, so the save and its backup both land in the
        // second.
        ScopedFailingFolder readOnly(a_);
        ASSERT_TRUE(SaveService::SaveGame(test::SmallGame(), true));
    }
    EXPECT_TRUE(fs::exists(b_ / SaveService::SAVEGAME_FILENAME));
    EXPECT_TRUE(fs::exists(b_ / SaveService::BACKUP_SAVEGAME_FILENAME));
    EXPECT_FALSE(fs::exists(save_));

    StartRun();  // the first folder takes writes again
    EXPECT_TRUE(SaveService::SavegameExists());
    EXPECT_TRUE(SaveService::BackupSavegameExists());
    data::Game game = *SaveService::LoadGame();
    game.SetReputation(70);
    // The first folder could take the file again, but the save must stay where it was found. A new
    // copy in a_ would leave an older one behind in b_.
    ASSERT_TRUE(SaveService::SaveGame(game, true));
    EXPECT_FALSE(fs::exists(save_));
    EXPECT_FALSE(fs::exists(backup_));
    EXPECT_EQ(SaveService::LoadGame()->Reputation(), 70);
    SaveService::DeleteSavegame();
    EXPECT_FALSE(SaveService::SavegameExists());
    // Deleting the save leaves the backup alone.
    EXPECT_TRUE(SaveService::BackupSavegameExists());
}

// Without a save each call ends quietly for the caller, with no game and no exception. Loading and
// deleting are told in the log, reading under an error code.
TEST_F(SaveServiceGameTest, MissingSaveIsLoggedNotLoadedNorDeleted) {
    EXPECT_FALSE(SaveService::SavegameExists());
    EXPECT_FALSE(SaveService::LoadGame());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Savegame not present, Load should have not been called!"));
    SaveService::DeleteSavegame();
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Savegame not present, Delete should have not been called!"));
    EXPECT_FALSE(SaveService::ReadSaveGame());
    EXPECT_TRUE(sink_.HasError("READ_SAVEGAME"));
}

TEST_F(SaveServiceGameTest, CloudGameIsValidatedThenWrittenOverTheSaveWithoutBackup) {
    ASSERT_TRUE(SaveService::SaveGame(test::SmallGame(), true));
    const std::string backup = Slurp(backup_);
    data::Game cloud = test::SmallGame("Cloud Ünal");
    auto bytes = GameJson::ToJsonBytes(cloud);
    ASSERT_TRUE(bytes);

    // The cloud delivers bytes; the text form of the same call is used for the bad games below.
    auto imported = SaveService::SaveFromCloud(*bytes);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->Pc().Nickname(), "Cloud Ünal");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Game saved by loading from cloud!"));
    EXPECT_EQ(SaveService::ReadSaveGame(), Json(cloud));
    // An import replaces the save only, so the backup still holds the local game from before.
    EXPECT_EQ(Slurp(backup_), backup);

    const std::string written = Slurp(save_);
    // One text is valid JSON with a reputation just over the limit, the other is no JSON at all.
    // Both must throw and leave the save as it was.
    for (const std::string& bad : {std::string("{\"reputation\":101}"), std::string("not json")}) {
        sink_.Clear();
        try {
            SaveService::SaveFromCloud(bad);
            ADD_FAILURE() << bad << " was imported";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("Save from cloud error: ")) << e.what();
        }
        EXPECT_TRUE(sink_.HasError("LOAD_C"));
        EXPECT_EQ(Slurp(save_), written);
    }

    // Empty input is treated differently from bad input: nothing is returned and a line is logged,
    // but no exception is thrown.
    EXPECT_FALSE(SaveService::SaveFromCloud(std::vector<std::uint8_t>{}));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Bytes empty, SaveFromCloud should have not been called!"));
    EXPECT_FALSE(SaveService::SaveFromCloud(std::string()));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "JSON empty, SaveFromCloud should have not been called!"));
}

TEST_F(SaveServiceGameTest, CloudGameThatCannotBeWrittenIsStillGivenAndReported) {
    ScopedFailingFile failing(SaveService::SAVEGAME_FILENAME);
    auto imported = SaveService::SaveFromCloud(Json(test::SmallGame()));
    // The game passed its checks, so the player can go on with it although it could not be stored.
    // The code LOAD_C_S tells this case from a refused import.
    ASSERT_TRUE(imported);
    EXPECT_TRUE(sink_.HasError("LOAD_C_S"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Game NOT saved locally from cloud!"));
}

TEST_F(SaveServiceGameTest, PlainTextCopyOnlyForDevelopment) {
    ASSERT_TRUE(SaveService::SaveGame(test::SmallGame(), false));
    const fs::path copy = a_ / SaveService::SAVEGAME_PLAIN_TEXT_FILENAME;
    {
        // The second argument separates a player's game from a development one. With false the
        // call must do nothing.
        data::ScopedPlatform player(data::Platform::Desktop, false);
        SaveService::ConvertSavegameInPlainText();
        EXPECT_FALSE(fs::exists(copy));
    }
    data::ScopedPlatform editor(data::Platform::Desktop, true);
    SaveService::ConvertSavegameInPlainText();
    // The copy holds the readable JSON, without the scramble that the save itself has.
    EXPECT_EQ(Slurp(copy), Json(test::SmallGame()));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Game converted in plain text: " + copy.string()));
}

TEST_F(SaveServiceGameTest, ScreenshotIsStoredUnderItsTimestampOnly) {
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G'};
    ASSERT_TRUE(SaveService::SaveScreenshot(png, "202405061230450123"));
    EXPECT_EQ(SaveService::GetScreenshotPath("202405061230450123"), a_ / "202405061230450123_screenshot.png");
    EXPECT_EQ(Slurp(a_ / "202405061230450123_screenshot.png"), "\x89PNG");
    // Asking for a screenshot that was not stored gives nothing.
    EXPECT_FALSE(SaveService::GetScreenshotPath("1"));
    // A timestamp becomes part of a file name, so an empty one or one with a path separator is
    // refused. The single file counted afterwards is the first screenshot.
    for (const char* bad : {"../../escape", "", "12/34"})
        EXPECT_FALSE(SaveService::SaveScreenshot(png, bad)) << bad;
    EXPECT_EQ(FilesIn(a_).size(), 1u);
}

// A save handed to the writer thread fails there: nothing is told until the main thread asks,
// then the same codes and words as a save on the frame, and the caller's callback once.
TEST_F(SaveServiceGameTest, BackgroundSaveFailureIsToldOnTheMainThreadWithTheSameCodes) {
    data::Game game = test::SmallGame();
    ASSERT_TRUE(SaveService::SaveGame(game, false));
    const std::string good = Slurp(save_);
    game.SetReputation(90);
    int failures = 0;
    {
        // The fault has to last until the wait is over. The write happens on the other thread, and
        // if the hook went away sooner the save might succeed.
        ScopedFailingFile failing(SaveService::SAVEGAME_FILENAME);
        // True means only that the save was taken on, not that it has been written.
        ASSERT_TRUE(SaveService::SaveGameInBackground(game, true, [&failures] { ++failures; }));
        // Even if the writer has already failed by now, the callback and the codes wait for the
        // main thread, so this check does not depend on timing.
        EXPECT_EQ(failures, 0);
        EXPECT_FALSE(sink_.HasError("SAVE_TEXT1"));
        SaveService::WaitForWrites();
    }
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(sink_.HasError("SAVE_TEXT1"));
    EXPECT_TRUE(sink_.HasError("SAVE_TEXT3"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Game NOT saved!"));
    EXPECT_EQ(Slurp(save_), good);
    EXPECT_FALSE(fs::exists(backup_));

    data::Game broken = test::SmallGame();
    broken.SetReputation(0);
    EXPECT_FALSE(SaveService::SaveGameInBackground(broken, false, [&failures] { ++failures; }));
    EXPECT_TRUE(sink_.HasError("SAVE"));
    SaveService::WaitForWrites();
    // The rules are checked on the calling thread. The refusal is the return value, and the
    // callback is not run as well.
    EXPECT_EQ(failures, 1);  // refused at once, never handed over
}

// While the writer is busy, later saves wait; only the newest of them is written, and a backup
// asked for by one it replaced still becomes that save.
TEST_F(SaveServiceGameTest, NewestWaitingSaveWinsAndKeepsTheBackupItReplaced) {
    // The writer uses the first promise to say that it is inside a write, the test uses the second
    // to let it go on. No sleeping is needed, so the order is the same in every run.
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> saveWrites = 0;
    storage::AtomicFile::SetWriteFault([&](const fs::path& target, storage::AtomicFile::Step step) {
        // The hook is called for other files and other steps too. Counting only the WRITE step of
        // the save gives one count per save written and leaves the backup out.
        if (target.filename() != SaveService::SAVEGAME_FILENAME || step != storage::AtomicFile::Step::WRITE)
            return;
        // Only the first write stops here. The later one must pass straight through, as setting
        // the promise a second time would throw.
        if (saveWrites++ == 0) {
            started.set_value();
            released.wait();
        }
    });
    const auto withReputation = [](int reputation) {
        data::Game game = test::SmallGame();
        game.SetReputation(reputation);
        return game;
    };
    int failures = 0;
    ASSERT_TRUE(SaveService::SaveGameInBackground(withReputation(10), false));
    // From here on the writer is held inside the save with reputation 10, so the next two are
    // certain to wait rather than be picked up.
    started.get_future().wait();
    ASSERT_TRUE(SaveService::SaveGameInBackground(withReputation(20), true, [&failures] { ++failures; }));
    ASSERT_TRUE(SaveService::SaveGameInBackground(withReputation(30), false, [&failures] { ++failures; }));
    // Released only after both later saves are waiting, so the one with 30 has replaced the one
    // with 20 by then.
    release.set_value();
    SaveService::WaitForWrites();
    storage::AtomicFile::SetWriteFault({});

    // The two writes are those of 10 and 30. The save with 20 never reaches the save file, and
    // being replaced does not count as a failure.
    EXPECT_EQ(saveWrites, 2);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(SaveService::LoadGame()->Reputation(), 30);
    // The backup asked for with 20 holds that game, although the save beside it holds 30.
    EXPECT_EQ(SaveService::EncryptDecrypt(Slurp(backup_)), Json(withReputation(20)));
}

// A save written before the writer thread and the direct encoder came loads, and the same game
// saves to the same bytes: texts with escapes and characters beyond the first plane, floats of
// every size.
TEST_F(SaveServiceGameTest, OldSaveLoadsAndTheSameGameSavesToTheSameBytes) {
    const std::string old = Slurp(KORV_FIXTURES_DIR "/save/golden-game.dat");
    // A missing fixture would read as empty, so that is ruled out before anything is compared with
    // it.
    ASSERT_FALSE(old.empty());
    // The name mixes quotes, a backslash, control characters and characters of two, three and four
    // bytes. It already contains a real U+FFFD, which must be kept like any other character.
    data::Game game =
        test::SmallGame("Zo\xC3\xAB \"Q\" \\ \t\n \x01 \x7F \xF0\x9F\x8E\xB2 \xE2\x82\xAC \xEF\xBF\xBD");
    // A large whole number, a very small fraction and 3.0e10 test how floats are spelled, since
    // one digit written differently would change the bytes.
    game.SetTimePlayed(12345678.0f);
    game.NpcAssetInfoList()[0]->SetScaleX(0.00001f);
    game.NpcAssetInfoList()[0]->SetScaleY(3.0e10f);
    ASSERT_TRUE(SaveService::SaveGame(game, false));
    EXPECT_EQ(Slurp(save_), old);

    // The fixture is put in place again, so the load reads the old bytes even if the comparison
    // above has failed.
    Put(save_, old);
    auto loaded = SaveService::LoadGame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Pc().Nickname(), game.Pc().Nickname());
    EXPECT_EQ(loaded->NpcAssetInfoList().at(0)->ScaleY(), 3.0e10f);
    ASSERT_TRUE(SaveService::SaveGame(*loaded, false));
    // Loading and saving again must give the same file, so nothing is lost or respelled on the way
    // through the game.
    EXPECT_EQ(Slurp(save_), old);
}
