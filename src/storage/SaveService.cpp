/*
 * Turns the game into scrambled JSON on disk and back, falling from one data folder to the next
 * when a write fails. A save is checked and encoded by MakeJob on the caller's thread, then
 * WriteSave does the file work, either at once or on the writer thread. That work gathers its
 * errors in ErrorReports, because sending them belongs to the main thread. Loading goes the other
 * way: wait for queued writes, find the file, undo the scramble, decode. A restored backup or a
 * cloud game has to decode before it may replace the save.
 */
#include "storage/SaveService.h"

#include <fstream>
#include <sstream>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "data/Utils.h"
#include "storage/AtomicFile.h"
#include "storage/DataFolders.h"
#include "storage/ErrorReports.h"
#include "storage/GameJson.h"
#include "storage/SaveScramble.h"
#include "storage/SaveWriter.h"

namespace korv::storage {

using data::AnalyticsService;
using data::Log;
namespace fs = std::filesystem;
using Folders = std::vector<fs::path>;

namespace {

// MakeJob copies this value into each job, so the writer thread does not read the slot while
// SetScrambleKey changes it.
char16_t& KeySlot() {
    static char16_t key = SaveService::DEFAULT_SCRAMBLE_KEY;
    return key;
}

// The codes follow the stages of WriteWithFallback: the folder that already holds the file refused
// it, a folder of the fallback loop refused it, or none took it. The last text is only logged.
struct WriteCodes {
    const char* existing;
    const char* other;
    const char* none;
    const char* finalError;
};

constexpr WriteCodes TEXT_CODES{"SAVE_TEXT1", "SAVE_TEXT2", "SAVE_TEXT3",
                                "couldn't save text file to any persistent data path"};
constexpr WriteCodes DATA_CODES{"SAVE_DATA1", "SAVE_DATA2", "SAVE_DATA3",
                                "couldn't save data to any persistent data path"};

// Drops stale copies that a failed folder still holds, so the new file is the one found next time.
void RemoveEarlierCopies(const Folders& folders, const std::string& name, const fs::path& written) {
    // With folders A, B, C and the file written to B, the copy in A goes and one in C stays, since
    // the lookup reaches B before C.
    for (const auto& folder : folders) {
        if (folder == written)
            return;
        std::error_code ec;
        // The error code form does not throw on a failed removal; a throw here would make the
        // caller count a finished write as failed.
        fs::remove(folder / name, ec);
    }
}

// The writers' rule over a list of folders; the reports are the caller's to send, so that the
// writer thread can hand them to the main thread.
bool WriteWithFallback(const Folders& folders, const std::string& name, std::string_view bytes,
                       const WriteCodes& codes, ErrorReports& reports) {
    // The folder that holds the file comes first, so a file living in B is rewritten there even
    // when A would take it. If that fails, the loop below goes through the whole list, this folder
    // included.
    if (auto folder = DataFolders::LocateIn(folders, name)) {
        fs::path path = *folder / name;
        try {
            AtomicFile::Write(path, bytes);
            return true;
        } catch (const std::exception& e) {
            Log::Warning("couldn't save data to: " + path.string());
            Log::Error(e.what());
            reports.Add(codes.existing, e.what());
        }
    }
    for (const auto& folder : folders) {
        fs::path path = folder / name;
        try {
            // The folder may not exist yet on a first run. A failure to create it is caught below
            // like a failed write, and the next folder gets its turn.
            if (!fs::exists(path.parent_path())) {
                Log::Info("creating directory: " + path.parent_path().string());
                fs::create_directories(path.parent_path());
            }
            AtomicFile::Write(path, bytes);
            // Only after the new file is in place: removing the old copies earlier could leave no
            // copy at all if the write failed.
            RemoveEarlierCopies(folders, name, folder);
            return true;
        } catch (const std::exception& e) {
            Log::Warning("couldn't save data to: " + path.string());
            Log::Error(e.what());
            reports.Add(codes.other, e.what());
        }
    }
    // Also reached with an empty folder list, in which case this is the only report the loop
    // leaves.
    reports.Add(codes.none, "No persistent data path");
    Log::Error(codes.finalError);
    return false;
}

// The same, its reports sent at once.
bool WriteNow(const std::string& name, std::string_view bytes, const WriteCodes& codes) {
    ErrorReports reports;
    const bool written = WriteWithFallback(DataFolders::Candidates(), name, bytes, codes, reports);
    reports.Send();
    return written;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    std::ostringstream content;
    // An empty file inserts nothing, which sets the fail bit of the string stream and not of the
    // file, so it reads as an empty string and not as an error.
    content << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("cannot read " + path.string());
    return content.str();
}

// The scrambled text of a data file, or a throw naming what went wrong.
std::string ReadPersistentFile(const std::string& name) {
    auto path = SaveService::GetPersistentFilePath(name);
    if (!path)
        throw std::runtime_error(name + " not found");
    return ReadWhole(*path);
}

// For log messages: looks the file up again after the write, because the fallback decides the
// folder, and gives the bare name when no folder holds it.
std::string PathText(const Folders& folders, const std::string& name) {
    auto folder = DataFolders::LocateIn(folders, name);
    return folder ? (*folder / name).string() : name;
}

// Copies the save beside itself under a name of its own before the backup replaces it.
void KeepReplacedSaveAside() {
    auto path = SaveService::GetPersistentFilePath(SaveService::SAVEGAME_FILENAME);
    if (!path)
        return;
    const std::string stem = path->string() + SaveService::REPLACED_SAVE_SUFFIX + data::Utils::GetTimestamp();
    fs::path aside = stem;
    // Two restores under one timestamp get different names: the first ends in the timestamp, the
    // next in "-1", then "-2".
    for (int n = 1; fs::exists(aside); ++n)
        aside = stem + "-" + std::to_string(n);
    // A copy and not a rename, so the save stays in place until the backup is written over it. A
    // failure throws, which stops CopyBackupAndLoadGame before that write.
    fs::copy_file(*path, aside);
    Log::Warning("savegame kept aside as: " + aside.string());
}

// The backup becomes the save that asked for it; its failure does not fail the save.
void RefreshBackup(const Folders& folders, const std::string& save, ErrorReports& reports) {
    try {
        // A missing backup is first created as the placeholder, then overwritten. If only the
        // second write fails, the placeholder remains; under the default key its '-' (0x2D)
        // unscrambles to 'f' (0x66), which is not JSON.
        if (!DataFolders::LocateIn(folders, SaveService::BACKUP_SAVEGAME_FILENAME)) {
            if (!WriteWithFallback(folders, SaveService::BACKUP_SAVEGAME_FILENAME, SaveService::EMPTY_BACKUP,
                                   TEXT_CODES, reports))
                throw std::runtime_error("cannot create the backup file");
            Log::Info("Empty backup game created...");
        }
        if (!WriteWithFallback(folders, SaveService::BACKUP_SAVEGAME_FILENAME, save, DATA_CODES, reports))
            throw std::runtime_error("cannot copy the savegame over the backup");
        Log::Info("Backup game saved: " + PathText(folders, SaveService::BACKUP_SAVEGAME_FILENAME));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        reports.Add("CREATE_BACKUP", e.what());
    }
}

// The file work of a save, on whichever thread runs it.
bool WriteSave(const SaveWriter::Job& job, ErrorReports& reports) {
    try {
        // Uses the key stored in the job, so a key set after the game was handed over does not
        // change how it is written.
        const std::string save = SaveScramble::Apply(job.save, job.key);
        if (!WriteWithFallback(job.folders, SaveService::SAVEGAME_FILENAME, save, TEXT_CODES, reports)) {
            Log::Error("Game NOT saved!");
            return false;
        }
        Log::Info("Game saved: " + PathText(job.folders, SaveService::SAVEGAME_FILENAME));
        // The backup is touched only once the save is written. It differs from the save when
        // Submit carried it over from an older job; it is still plain JSON then and needs its own
        // scramble. Otherwise the scrambled save is reused.
        if (job.backup)
            RefreshBackup(job.folders,
                          *job.backup == job.save ? save : SaveScramble::Apply(*job.backup, job.key),
                          reports);
        return true;
    } catch (const std::exception& e) {
        // Nothing may escape from here: on the writer thread an uncaught exception would end the
        // process.
        Log::Error(e.what());
        reports.Add("SAVE", e.what());
        Log::Error("Game NOT saved!");
        return false;
    }
}

// Built on first use and destroyed at program exit, where its destructor still writes a waiting
// job.
SaveWriter& Writer() {
    static SaveWriter writer(WriteSave);
    return writer;
}

// The game as the writer takes it; none, after logging and reporting, when it cannot be saved.
std::optional<SaveWriter::Job> MakeJob(const data::Game& game, bool updateBackup) {
    try {
        // A game that breaks the rules throws here, before any file is touched, so the save on
        // disk stays as it was.
        GameJson::Validate(game);
        auto json = GameJson::ToJson(game);
        if (!json || json->empty()) {
            Log::Error("SaveTextFile trying to save an empty file, skipping save!");
            AnalyticsService::ReportError("SAVE_SKIP", "SaveTextFile empty file");
            Log::Error("Game NOT saved!");
            return std::nullopt;
        }
        // Folders and key are copied into the job, so the writer thread works on its own values
        // and not on shared state.
        SaveWriter::Job job{
            DataFolders::Candidates(), std::move(*json), std::nullopt, {}, SaveService::ScrambleKey()};
        // Copied from the job, because the encoded text has already been moved out of its first
        // holder.
        if (updateBackup)
            job.backup = job.save;
        return job;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("SAVE", e.what());
        Log::Error("Game NOT saved!");
        return std::nullopt;
    }
}

// The empty text needs its own test: the search for a non-digit finds nothing in it either and
// would let it pass.
bool IsTimestamp(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool SaveService::SaveGame(const data::Game& game, bool updateBackup) {
    // An older save still queued could otherwise land after this one and replace it, or write the
    // same files at the same time. The wait also runs the failure callbacks of earlier background
    // saves.
    WaitForWrites();
    auto job = MakeJob(game, updateBackup);
    if (!job)
        return false;
    ErrorReports reports;
    const bool saved = WriteSave(*job, reports);
    reports.Send();
    return saved;
}

bool SaveService::SaveGameInBackground(const data::Game& game, bool updateBackup, SaveFailed whenFailed) {
    auto job = MakeJob(game, updateBackup);
    if (!job)
        return false;
    // Added even when empty; Dispatch tests each callback before calling it.
    job->whenFailed.push_back(std::move(whenFailed));
    Writer().Submit(std::move(*job));
    // True means handed over, not written: the outcome comes later through DispatchWriteResults.
    return true;
}

void SaveService::WaitForWrites() {
    // Waiting comes first so that the results of the last write are there to dispatch. As Dispatch
    // runs callbacks, this belongs on the main thread.
    Writer().Wait();
    Writer().Dispatch();
}

bool SaveService::HasWriteResults() {
    return Writer().HasResults();
}

void SaveService::DispatchWriteResults() {
    Writer().Dispatch();
}

std::optional<data::Game> SaveService::LoadGame() {
    if (!SavegameExists()) {
        Log::Error("Savegame not present, Load should have not been called!");
        return std::nullopt;
    }
    try {
        auto json = ReadSaveGame();
        // A failed read was already reported by ReadSaveGame and is reported again here as "LOAD";
        // an empty file gets only the second report.
        if (!json || json->empty()) {
            Log::Error("LoadGame serializedData is null!");
            AnalyticsService::ReportError("LOAD", "LoadGame serializedData is null!");
            return std::nullopt;
        }
        data::Game game = GameJson::FromJson(*json);
        Log::Info("Game loaded!");
        return game;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("LOAD", e.what());
        return std::nullopt;
    }
}

std::optional<data::Game> SaveService::CopyBackupAndLoadGame() {
    if (!BackupSavegameExists()) {
        Log::Error("Trying to copy backup and load game but backup is empty");
        return std::nullopt;
    }
    std::string backup;
    try {
        // The bytes stay scrambled as read, and are later written over the save unchanged.
        backup = ReadPersistentFile(BACKUP_SAVEGAME_FILENAME);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("COPY_BACKUP", e.what());
        return std::nullopt;
    }
    try {
        // Decoded only to see whether it throws; the result is dropped. A damaged backup stops
        // here, before the save is copied or replaced.
        GameJson::FromJson(EncryptDecrypt(backup));
    } catch (const std::exception& e) {
        Log::Error(std::string("backup not restored: ") + e.what());
        AnalyticsService::ReportError("LOAD", e.what());
        return std::nullopt;
    }
    try {
        KeepReplacedSaveAside();
        if (!SaveTextFile(SAVEGAME_FILENAME, backup))
            throw std::runtime_error("cannot write the backup over the savegame");
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("COPY_BACKUP", e.what());
        return std::nullopt;
    }
    // Reads the restored file back from disk, so the game returned is the one the save now holds.
    return LoadGame();
}

std::optional<data::Game> SaveService::SaveFromCloud(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        Log::Error("Bytes empty, SaveFromCloud should have not been called!");
        return std::nullopt;
    }
    return SaveFromCloud(std::string(bytes.begin(), bytes.end()));
}

// The two failures differ: data that does not decode throws with nothing written, while a failed
// local write is only logged and reported, and the caller still gets the game.
std::optional<data::Game> SaveService::SaveFromCloud(const std::string& json) {
    if (json.empty()) {
        Log::Error("JSON empty, SaveFromCloud should have not been called!");
        return std::nullopt;
    }
    std::optional<data::Game> game;
    try {
        game = GameJson::FromJson(json);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("LOAD_C", e.what());
        throw std::runtime_error(std::string("Save from cloud error: ") + e.what());
    }
    Log::Info("Game saved by loading from cloud!");
    if (!SaveGame(*game, false)) {
        Log::Error("Game NOT saved locally from cloud!");
        AnalyticsService::ReportError("LOAD_C_S", "Game NOT saved locally from cloud!");
    }
    return game;
}

std::optional<std::string> SaveService::ReadSaveGame() {
    WaitForWrites();
    try {
        return EncryptDecrypt(ReadPersistentFile(SAVEGAME_FILENAME));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("READ_SAVEGAME", e.what());
        return std::nullopt;
    }
}

// Waits first, so a save still queued counts as present once it is written. An error during the
// lookup counts as no save.
bool SaveService::SavegameExists() {
    WaitForWrites();
    try {
        return PersistentFileExists(SAVEGAME_FILENAME);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("SAVEGAME_EXISTS", e.what());
        return false;
    }
}

bool SaveService::BackupSavegameExists() {
    WaitForWrites();
    try {
        return PersistentFileExists(BACKUP_SAVEGAME_FILENAME);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("SAVEGAME_EXISTS", e.what());
        return false;
    }
}

void SaveService::DeleteSavegame() {
    // This check also waits for the writer, so a queued save cannot bring the file back after the
    // delete.
    if (!SavegameExists()) {
        Log::Error("Savegame not present, Delete should have not been called!");
        return;
    }
    try {
        DeletePersistentFile(SAVEGAME_FILENAME);
        Log::Info("Savegame deleted!");
    } catch (const std::exception& e) {
        Log::Error(e.what());
        throw std::runtime_error(std::string("Error while deleting savegame: ") + e.what());
    }
}

void SaveService::ConvertSavegameInPlainText() {
    if (!data::PlatformProfile::IsDevelopment()) {
        Log::Error("ConvertSavegameInPlainText is a development tool, skipping!");
        return;
    }
    if (!SavegameExists()) {
        Log::Error("Savegame not present, ConvertSavegameInPlainText should have not been called!");
        return;
    }
    try {
        // A failed read becomes an empty text, which SaveTextFile refuses, so an existing plain
        // copy is not overwritten with nothing.
        if (SaveTextFile(SAVEGAME_PLAIN_TEXT_FILENAME, ReadSaveGame().value_or("")))
            Log::Warning("Game converted in plain text: " +
                         PathText(DataFolders::Candidates(), SAVEGAME_PLAIN_TEXT_FILENAME));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        throw std::runtime_error(std::string("Game converted in plain text error: ") + e.what());
    }
}

// The timestamp becomes part of a file name, so nothing but digits is let through.
bool SaveService::SaveScreenshot(const std::vector<std::uint8_t>& png, const std::string& timestamp) {
    if (!IsTimestamp(timestamp)) {
        Log::Error("SaveScreenshot refused the timestamp: " + timestamp);
        return false;
    }
    return SaveData(timestamp + SCREENSHOT_SUFFIX, png);
}

std::optional<fs::path> SaveService::GetScreenshotPath(const std::string& timestamp) {
    if (!IsTimestamp(timestamp))
        return std::nullopt;
    return GetPersistentFilePath(timestamp + SCREENSHOT_SUFFIX);
}

bool SaveService::SaveTextFile(const std::string& name, const std::string& text) {
    if (text.empty()) {
        Log::Error("SaveTextFile trying to save an empty file, skipping save!");
        AnalyticsService::ReportError("SAVE_SKIP", "SaveTextFile empty file");
        return false;
    }
    return WriteNow(name, text, TEXT_CODES);
}

bool SaveService::SaveData(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // A view over the caller's bytes without a copy; it holds because the write ends before this
    // returns.
    return WriteNow(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                    DATA_CODES);
}

// Searches the folders on each call. A path should not be kept across a write, since the fallback
// may put the file in another folder.
std::optional<fs::path> SaveService::GetPersistentFilePath(const std::string& name) {
    auto folder = DataFolders::Locate(name);
    if (!folder)
        return std::nullopt;
    return *folder / name;
}

bool SaveService::PersistentFileExists(const std::string& name) {
    return DataFolders::Locate(name).has_value();
}

std::optional<fs::path> SaveService::persistentDataPath() {
    return DataFolders::First();
}

const std::vector<fs::path>& SaveService::persistentDataPaths() {
    return DataFolders::Candidates();
}

// Absent and unreadable look the same to the caller, and neither is logged or reported here.
std::optional<std::string> SaveService::ReadTextFile(const std::string& name) {
    WaitForWrites();
    try {
        return ReadPersistentFile(name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SaveService::CopyPersistentFile(const std::string& from, const std::string& to) {
    auto text = ReadTextFile(from);
    if (!text)
        return false;
    // The bytes go across as stored, scramble included. This bypasses the empty test of
    // SaveTextFile, so an empty file is copied too.
    return WriteNow(to, *text, DATA_CODES);
}

bool SaveService::DeletePersistentFile(const std::string& name) {
    auto path = GetPersistentFilePath(name);
    if (!path)
        return false;
    // Throws when the file system refuses, which DeleteSavegame passes on; false is kept for a
    // file that was not found.
    fs::remove(*path);
    return true;
}

// One call serves both ways: under the default key 0x4B, 'A' (0x41) becomes 0x0A, and 0x0A becomes
// 'A' again.
std::string SaveService::EncryptDecrypt(const std::string& utf8Text) {
    return SaveScramble::Apply(utf8Text, ScrambleKey());
}

void SaveService::SetWriteFault(WriteFault fault) {
    // The writer may be in the middle of a write: the new fault counts from the next one.
    WaitForWrites();
    if (!fault) {
        AtomicFile::SetWriteFault({});
        return;
    }
    // Other steps pass untouched; a throw from the fault at the rename step leaves the target not
    // yet replaced.
    AtomicFile::SetWriteFault([fault](const fs::path& target, AtomicFile::Step step) {
        if (step == AtomicFile::Step::RENAME)
            fault(target);
    });
}

char16_t SaveService::ScrambleKey() {
    return KeySlot();
}

void SaveService::SetScrambleKey(char16_t key) {
    // Keeps the low byte, so 0x014B becomes 0x4B. Such a key leaves the high byte of each UTF-16
    // unit alone, so surrogates stay surrogates and pairs stay valid. Files written under another
    // key no longer unscramble correctly after a change.
    KeySlot() = static_cast<char16_t>(key & 0xFF);
}

}  // namespace korv::storage
