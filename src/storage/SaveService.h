#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Game.h"

namespace korv::storage {

/// The game's files in the player's data folder: the saved game with its weekly backup and the
/// cloud import, the writers with folder fallback that every file of the game goes through, and
/// the scramble of the saved game.
class SaveService {
public:
    static constexpr const char* SAVEGAME_FILENAME = "savegame.dat";
    static constexpr const char* BACKUP_SAVEGAME_FILENAME = "savegame.bak";
    static constexpr const char* SAVEGAME_PLAIN_TEXT_FILENAME = "savegameTEXT.txt";
    static constexpr const char* SCREENSHOT_SUFFIX = "_screenshot.png";
    /// What the backup holds when it was made and the copy over it failed.
    static constexpr const char* EMPTY_BACKUP = "-";
    /// A save that the backup replaces is kept beside it under its name, this and a timestamp.
    static constexpr const char* REPLACED_SAVE_SUFFIX = ".replaced-";

    /// Writes the game, scrambled, as the save; with `updateBackup` the backup then becomes a copy
    /// of it (a failure there is reported "CREATE_BACKUP" and does not fail the save). A game
    /// that breaks the record's rules is not written: the last good save stays. The file work is
    /// done before it returns, after the saves handed to the writer thread.
    static bool SaveGame(const data::Game& game, bool updateBackup);
    /// Called on the main thread when a save handed to the writer did not reach the disk.
    using SaveFailed = std::function<void()>;
    /// The same save with its file work on the writer thread, so the caller never waits for a
    /// disk: the game is checked and encoded now, and a newer save handed over before the writer
    /// took this one replaces it. False, after reporting, when the game cannot be saved at all
    /// (nothing is handed over and `whenFailed` is not called); a write that fails later is
    /// reported with the same codes on the main thread, then `whenFailed` is called.
    static bool SaveGameInBackground(const data::Game& game, bool updateBackup, SaveFailed whenFailed = {});
    /// Returns once every save handed to the writer is on disk or has failed, and tells what came
    /// of them (DispatchWriteResults). Every operation below that reads, copies or deletes the
    /// save or its backup waits so first; so does the game before it quits.
    static void WaitForWrites();
    /// True when a finished background save has not been told yet; cheap enough for every frame.
    static bool HasWriteResults();
    /// On the main thread: reports the background saves finished since the last call and calls the
    /// `whenFailed` of each that failed.
    static void DispatchWriteResults();
    /// The saved game; none when there is no save or it cannot be read or validated ("LOAD").
    static std::optional<data::Game> LoadGame();
    /// Puts the backup in place of the save and loads it, once the backup has been read and
    /// validated; the save it replaces is kept aside, never lost. None when the backup is
    /// missing or unreadable, leaving the save as it was.
    static std::optional<data::Game> CopyBackupAndLoadGame();
    /// A game from the cloud snapshot (plain JSON), validated and then written over the save
    /// without backup. Empty data gives none; data that does not read raises after reporting
    /// "LOAD_C", and nothing is written.
    static std::optional<data::Game> SaveFromCloud(const std::vector<std::uint8_t>& bytes);
    static std::optional<data::Game> SaveFromCloud(const std::string& json);
    /// The unscrambled JSON of the save; none, reported "READ_SAVEGAME", when it cannot be read.
    static std::optional<std::string> ReadSaveGame();
    static bool SavegameExists();
    static bool BackupSavegameExists();
    /// Deletes the save (the backup stays); raises when the delete fails.
    static void DeleteSavegame();
    /// The development copy of the save in plain text; only with the development flag.
    static void ConvertSavegameInPlainText();

    /// Writes the PNG picture under the timestamp (digits only, as Utils::GetTimestamp makes it).
    static bool SaveScreenshot(const std::vector<std::uint8_t>& png, const std::string& timestamp);
    static std::optional<std::filesystem::path> GetScreenshotPath(const std::string& timestamp);

    /// Writes the text where the file already is, else in the first folder that takes it, replacing
    /// it whole (AtomicFile): a failed write leaves the old file whole, a finished one survives a
    /// power cut. An empty text is refused ("SAVE_SKIP").
    static bool SaveTextFile(const std::string& name, const std::string& text);
    /// The same for bytes, without the empty test.
    static bool SaveData(const std::string& name, const std::vector<std::uint8_t>& bytes);

    /// The full path of the name in the first folder that holds it.
    static std::optional<std::filesystem::path> GetPersistentFilePath(const std::string& name);
    static bool PersistentFileExists(const std::string& name);
    /// The first candidate folder, or none.
    static std::optional<std::filesystem::path> persistentDataPath();
    static const std::vector<std::filesystem::path>& persistentDataPaths();

    /// The whole file from the first folder that holds it; none when absent or unreadable.
    static std::optional<std::string> ReadTextFile(const std::string& name);
    /// Copies one data file over another (the backup), through the same safe write.
    static bool CopyPersistentFile(const std::string& from, const std::string& to);
    /// Removes the file from the first folder that holds it; false when there was none.
    static bool DeletePersistentFile(const std::string& name);

    /// Exclusive-or of every UTF-16 unit with the one-character key (SaveScramble); applying it twice
    /// gives the text back.
    static std::string EncryptDecrypt(const std::string& utf8Text);
    /// The scramble key; a setting whose default keeps saves compatible.
    static char16_t ScrambleKey();
    static void SetScrambleKey(char16_t key);
    static constexpr char16_t DEFAULT_SCRAMBLE_KEY = u'K';

    /// Called with the target path of every write of the data files (AtomicFile) after the temporary
    /// file is written and before it replaces the target; throwing there makes the write fail
    /// half-way, the folder test's probe included. For tests of the failure paths; it takes effect
    /// once the writer thread is idle.
    using WriteFault = void (*)(const std::filesystem::path& target);
    static void SetWriteFault(WriteFault fault);
};

}  // namespace korv::storage
