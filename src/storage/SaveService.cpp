#include "storage/SaveService.h"

#include <unicode/unistr.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "data/AnalyticsService.h"
#include "data/Guid.h"
#include "data/Log.h"
#include "storage/DataFolders.h"

namespace korv::storage {

using data::AnalyticsService;
using data::Log;
namespace fs = std::filesystem;

namespace {

char16_t& KeySlot() {
    static char16_t key = SaveService::DEFAULT_SCRAMBLE_KEY;
    return key;
}

SaveService::WriteFault& FaultSlot() {
    static SaveService::WriteFault fault = nullptr;
    return fault;
}

// Writes a temporary file beside the target, syncs it and renames it over the target.
void WriteAtomically(const fs::path& target, const char* data, std::size_t size) {
    fs::path temp = target;
    temp += ".tmp-" + data::Guid::NewGuid();
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot open " + temp.string());
    bool ok = (size == 0 || std::fwrite(data, 1, size, file) == size) && std::fflush(file) == 0 &&
              ::fsync(fileno(file)) == 0;
    ok = (std::fclose(file) == 0) && ok;
    std::error_code ec;
    try {
        if (ok && FaultSlot())
            FaultSlot()(target);
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    if (ok)
        fs::rename(temp, target, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        throw std::runtime_error("cannot write " + target.string());
    }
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

}  // namespace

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
    auto path = GetPersistentFilePath(name);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return content.str();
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
    char16_t key = ScrambleKey();
    for (int32_t i = 0; i < units.length(); ++i)
        units.setCharAt(i, static_cast<char16_t>(units.charAt(i) ^ key));
    std::string out;
    units.toUTF8String(out);
    return out;
}

void SaveService::SetWriteFault(WriteFault fault) {
    FaultSlot() = fault;
}

char16_t SaveService::ScrambleKey() {
    return KeySlot();
}

void SaveService::SetScrambleKey(char16_t key) {
    KeySlot() = static_cast<char16_t>(key & 0xFF);
}

}  // namespace korv::storage
