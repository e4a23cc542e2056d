#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korv::storage {

/// The game's files in the player's data folder: the writers with folder fallback that every file
/// of the game goes through, and the scramble of the saved game.
class SaveService {
public:
    static constexpr const char* SAVEGAME_FILENAME = "savegame.dat";
    static constexpr const char* BACKUP_SAVEGAME_FILENAME = "savegame.bak";
    static constexpr const char* SAVEGAME_PLAIN_TEXT_FILENAME = "savegameTEXT.txt";

    /// Writes the text where the file already is, else in the first folder that takes it. The write
    /// goes to a temporary file in the same folder that is renamed over the old one, so a failed write
    /// leaves the old file whole. An empty text is refused ("SAVE_SKIP").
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

    /// Exclusive-or of every UTF-16 unit with the one-character key; applying it twice gives the text back.
    static std::string EncryptDecrypt(const std::string& utf8Text);
    /// The scramble key; a setting whose default keeps saves compatible.
    static char16_t ScrambleKey();
    static void SetScrambleKey(char16_t key);
    static constexpr char16_t DEFAULT_SCRAMBLE_KEY = u'K';

    /// Called with the target path after the temporary file is written and before it replaces the
    /// target; throwing there makes the write fail half-way. For tests of the failure paths.
    using WriteFault = void (*)(const std::filesystem::path& target);
    static void SetWriteFault(WriteFault fault);
};

}  // namespace korv::storage
