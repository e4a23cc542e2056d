#include "storage/FilePreferenceStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "data/Log.h"
#include "storage/AtomicFile.h"
#include "storage/DataFolders.h"

namespace korv::storage {

using data::Log;
namespace fs = std::filesystem;

namespace {

std::optional<MemoryPreferenceStore::Value> FromJson(const nlohmann::json& value) {
    if (value.is_number_integer())
        return MemoryPreferenceStore::Value(value.get<int>());
    if (value.is_number_float())
        return MemoryPreferenceStore::Value(value.get<float>());
    if (value.is_string())
        return MemoryPreferenceStore::Value(value.get<std::string>());
    return std::nullopt;
}

nlohmann::json ToJson(const MemoryPreferenceStore::Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

bool WriteAtomically(const fs::path& target, const std::string& text) {
    try {
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        AtomicFile::Write(target, text);
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path folder) : path_(std::move(folder) / FILENAME) {
    Load();
}

fs::path FilePreferenceStore::DefaultFolder() {
    return DataFolders::First().value_or(DataFolders::PlatformFolder());
}

void FilePreferenceStore::Load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        fs::path aside = path_;
        aside += DAMAGED_SUFFIX;
        std::error_code ec;
        fs::rename(path_, aside, ec);
        Log::Error("Preferences file " + path_.string() + " is not a JSON object; kept as " + aside.string() +
                   ", starting from the defaults");
        return;
    }
    std::map<std::string, Value> values;
    for (const auto& [key, value] : document.items()) {
        if (auto parsed = FromJson(value))
            values.emplace(key, *parsed);
        else
            Log::Warning("Preferences file " + path_.string() + ": ignoring key " + key +
                         " that holds neither a number nor a text");
    }
    Replace(std::move(values));
}

void FilePreferenceStore::Changed() {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : Values())
        document[key] = ToJson(value);
    if (!WriteAtomically(path_, document.dump(2) + "\n"))
        Log::Error("Cannot write the preferences file " + path_.string() +
                   "; the change is kept until the next write");
}

}  // namespace korv::storage
