/*
 * Keeps preferences in memory and mirrors them to one JSON file. The constructor fixes the path
 * and loads the file through ReadValues, which filters each entry before the base store takes the
 * set. From then on data flows the other way: Changed turns the full set of values back into JSON
 * and rewrites the file. File failures on the way out are logged, and the values in memory stay as
 * they are.
 */
#include "storage/FilePreferenceStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

#include "data/Log.h"
#include "storage/AtomicFile.h"
#include "storage/DataFolders.h"

namespace korv::storage {

using data::Log;
namespace fs = std::filesystem;

namespace {

// Both bounds are inclusive, and NaN fails the comparisons, so it never fits.
template <class T>
bool Fits(double number) {
    return number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           number <= static_cast<double>(std::numeric_limits<T>::max());
}

// A number the store's kinds cannot hold (an edited file) counts as no value, never as a cut one.
std::optional<MemoryPreferenceStore::Value> FromJson(const nlohmann::json& value) {
    // An integer too large for int, such as 3000000000, is no float to the parser either, so it
    // falls through to none.
    if (value.is_number_integer() && Fits<int>(value.get<double>()))
        return MemoryPreferenceStore::Value(value.get<int>());
    if (value.is_number_float() && Fits<float>(value.get<double>()))
        return MemoryPreferenceStore::Value(value.get<float>());
    if (value.is_string())
        return MemoryPreferenceStore::Value(value.get<std::string>());
    return std::nullopt;
}

// The kind survives a round trip: an int 1 is written as 1, a float 1 as 1.0, which FromJson reads
// back as a float.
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

std::optional<std::map<std::string, MemoryPreferenceStore::Value>> FilePreferenceStore::ReadValues(
    std::string_view text, const std::string& source) {
    // With exceptions off, bad syntax yields a discarded value, which is not an object, so it
    // takes the same exit as an array.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    std::map<std::string, Value> values;
    for (const auto& [key, value] : document.items()) {
        if (auto parsed = FromJson(value))
            values.emplace(key, *parsed);
        else
            Log::Warning("Preferences file " + source + ": ignoring key " + key +
                         " that holds neither a number nor a text it can keep");
    }
    return values;
}

void FilePreferenceStore::Load() {
    std::ifstream in(path_, std::ios::binary);
    // A file that cannot be opened, as on a first run, leaves the store empty without an error.
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    auto values = ReadValues(text.str(), path_.string());
    if (!values) {
        fs::path aside = path_;
        aside += DAMAGED_SUFFIX;
        std::error_code ec;
        // Moved away before any later Changed can write over the damaged text.
        fs::rename(path_, aside, ec);
        Log::Error("Preferences file " + path_.string() + " is not a JSON object; kept as " + aside.string() +
                   ", starting from the defaults");
        return;
    }
    Replace(std::move(*values));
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
