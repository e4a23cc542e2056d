#include "storage/SaveService.h"

#include <unicode/unistr.h>

#include <fstream>
#include <sstream>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "data/Utils.h"
#include "storage/AtomicFile.h"
#include "storage/DataFolders.h"
#include "storage/GameJson.h"

namespace korv::storage {

using data::AnalyticsService;
using data::Log;
namespace fs = std::filesystem;

namespace {

char16_t& KeySlot() {
    static char16_t key = SaveService::DEFAULT_SCRAMBLE_KEY;
    return key;
}

void WriteAtomically(const fs::path& target, const char* data, std::size_t size) {
    AtomicFile::Write(target, std::string_view(data, size));
}

struct WriteCodes {
    const char* existing;
    const char* other;
    const char* none;
    const char* finalError;
};

// Drops stale copies that a failed folder still holds, so the new file is the one found next time.
void RemoveEarlierCopies(const std::string& name, const fs::path& written) {
    for (const auto& folder : DataFolders::Candidates()) {
        if (folder == written)
            return;
        std::error_code ec;
        fs::remove(folder / name, ec);
    }
}

bool WriteWithFallback(const std::string& name, const char* data, std::size_t size, const WriteCodes& codes) {
    if (auto folder = DataFolders::Locate(name)) {
        fs::path path = *folder / name;
        try {
            WriteAtomically(path, data, size);
            return true;
        } catch (const std::exception& e) {
            Log::Warning("couldn't save data to: " + path.string());
            Log::Error(e.what());
            AnalyticsService::ReportError(codes.existing, e.what());
        }
    }
    for (const auto& folder : DataFolders::Candidates()) {
        fs::path path = folder / name;
        try {
            if (!fs::exists(path.parent_path())) {
                Log::Info("creating directory: " + path.parent_path().string());
                fs::create_directories(path.parent_path());
            }
            WriteAtomically(path, data, size);
            RemoveEarlierCopies(name, folder);
            return true;
        } catch (const std::exception& e) {
            Log::Warning("couldn't save data to: " + path.string());
            Log::Error(e.what());
            AnalyticsService::ReportError(codes.other, e.what());
        }
    }
    AnalyticsService::ReportError(codes.none, "No persistent data path");
    Log::Error(codes.finalError);
    return false;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    std::ostringstream content;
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

std::string PathText(const std::string& name) {
    auto path = SaveService::GetPersistentFilePath(name);
    return path ? path->string() : name;
}

// Copies the save beside itself under a name of its own before the backup replaces it.
void KeepReplacedSaveAside() {
    auto path = SaveService::GetPersistentFilePath(SaveService::SAVEGAME_FILENAME);
    if (!path)
        return;
    const std::string stem = path->string() + SaveService::REPLACED_SAVE_SUFFIX + data::Utils::GetTimestamp();
    fs::path aside = stem;
    for (int n = 1; fs::exists(aside); ++n)
        aside = stem + "-" + std::to_string(n);
    fs::copy_file(*path, aside);
    Log::Warning("savegame kept aside as: " + aside.string());
}

void RefreshBackup() {
    try {
        if (!SaveService::BackupSavegameExists()) {
            if (!SaveService::SaveTextFile(SaveService::BACKUP_SAVEGAME_FILENAME, SaveService::EMPTY_BACKUP))
                throw std::runtime_error("cannot create the backup file");
            Log::Info("Empty backup game created...");
        }
        if (!SaveService::CopyPersistentFile(SaveService::SAVEGAME_FILENAME,
                                             SaveService::BACKUP_SAVEGAME_FILENAME))
            throw std::runtime_error("cannot copy the savegame over the backup");
        Log::Info("Backup game saved: " + PathText(SaveService::BACKUP_SAVEGAME_FILENAME));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("CREATE_BACKUP", e.what());
    }
}

bool IsTimestamp(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool SaveService::SaveGame(const data::Game& game, bool updateBackup) {
    try {
        GameJson::Validate(game);
        auto json = GameJson::ToJson(game);
        if (!SaveTextFile(SAVEGAME_FILENAME, json ? EncryptDecrypt(*json) : std::string())) {
            Log::Error("Game NOT saved!");
            return false;
        }
        Log::Info("Game saved: " + PathText(SAVEGAME_FILENAME));
        if (updateBackup)
            RefreshBackup();
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("SAVE", e.what());
        Log::Error("Game NOT saved!");
        return false;
    }
}

std::optional<data::Game> SaveService::LoadGame() {
    if (!SavegameExists()) {
        Log::Error("Savegame not present, Load should have not been called!");
        return std::nullopt;
    }
    try {
        auto json = ReadSaveGame();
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
        backup = ReadPersistentFile(BACKUP_SAVEGAME_FILENAME);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("COPY_BACKUP", e.what());
        return std::nullopt;
    }
    try {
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
    return LoadGame();
}

std::optional<data::Game> SaveService::SaveFromCloud(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        Log::Error("Bytes empty, SaveFromCloud should have not been called!");
        return std::nullopt;
    }
    return SaveFromCloud(std::string(bytes.begin(), bytes.end()));
}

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
    try {
        return EncryptDecrypt(ReadPersistentFile(SAVEGAME_FILENAME));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("READ_SAVEGAME", e.what());
        return std::nullopt;
    }
}

bool SaveService::SavegameExists() {
    try {
        return PersistentFileExists(SAVEGAME_FILENAME);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("SAVEGAME_EXISTS", e.what());
        return false;
    }
}

bool SaveService::BackupSavegameExists() {
    try {
        return PersistentFileExists(BACKUP_SAVEGAME_FILENAME);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("SAVEGAME_EXISTS", e.what());
        return false;
    }
}

void SaveService::DeleteSavegame() {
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
        if (SaveTextFile(SAVEGAME_PLAIN_TEXT_FILENAME, ReadSaveGame().value_or("")))
            Log::Warning("Game converted in plain text: " + PathText(SAVEGAME_PLAIN_TEXT_FILENAME));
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
    return WriteWithFallback(
        name, text.data(), text.size(),
        {"SAVE_TEXT1", "SAVE_TEXT2", "SAVE_TEXT3", "couldn't save text file to any persistent data path"});
}

bool SaveService::SaveData(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    return WriteWithFallback(
        name, reinterpret_cast<const char*>(bytes.data()), bytes.size(),
        {"SAVE_DATA1", "SAVE_DATA2", "SAVE_DATA3", "couldn't save data to any persistent data path"});
}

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

std::optional<std::string> SaveService::ReadTextFile(const std::string& name) {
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
    return WriteWithFallback(
        to, text->data(), text->size(),
        {"SAVE_DATA1", "SAVE_DATA2", "SAVE_DATA3", "couldn't save data to any persistent data path"});
}

bool SaveService::DeletePersistentFile(const std::string& name) {
    auto path = GetPersistentFilePath(name);
    if (!path)
        return false;
    fs::remove(*path);
    return true;
}

std::string SaveService::EncryptDecrypt(const std::string& utf8Text) {
    if (utf8Text.empty())
        return {};
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(utf8Text);
    const char16_t key = ScrambleKey();
    const int32_t length = units.length();
    char16_t* buffer = units.getBuffer(length);
    for (int32_t i = 0; i < length; ++i)
        buffer[i] = static_cast<char16_t>(buffer[i] ^ key);
    units.releaseBuffer(length);
    std::string out;
    units.toUTF8String(out);
    return out;
}

void SaveService::SetWriteFault(WriteFault fault) {
    AtomicFile::SetWriteFault(fault ? AtomicFile::WriteFault(fault) : AtomicFile::WriteFault());
}

char16_t SaveService::ScrambleKey() {
    return KeySlot();
}

void SaveService::SetScrambleKey(char16_t key) {
    KeySlot() = static_cast<char16_t>(key & 0xFF);
}

}  // namespace korv::storage
