/*
 * Reads configuration values from a local JSON file on a background thread and serves them over
 * defaults. Fetch starts the read, PollFetch takes over its result on the calling thread, and
 * Activate puts the values in force; GetString and GetInt64 then look there first. The background
 * task gets its own copy of the paths and returns its result through a future, so the value maps
 * need no lock as long as one thread makes the calls.
 */
#include "services/RemoteConfigService.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/Log.h"
#include "storage/DataFolders.h"
#include "storage/PackagedData.h"

namespace korv::services {

namespace fs = std::filesystem;

namespace {

/// "yyyy-MM-dd HH:mm:ss" in local time; none for anything else.
std::optional<std::time_t> ParseLocalTime(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
    if (in.fail())
        return std::nullopt;
    // A negative value lets mktime work out whether daylight saving applies on that date; the zero
    // from the initialisation would claim that it does not.
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    // mktime reports a time it cannot represent as -1.
    if (seconds == -1)
        return std::nullopt;
    return seconds;
}

// Values are stored as text whatever their JSON type: 120 and "120" both become "120", which
// GetInt64 can parse. A fraction such as 1.5, a boolean or null throws, and ReadFile then rejects
// the whole file.
std::string ValueText(const nlohmann::json& value, const std::string& key) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return value.dump();
    throw std::runtime_error("the value of " + key + " is neither a text nor a whole number");
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::vector<fs::path> files) : files_(std::move(files)) {}

std::vector<fs::path> RemoteConfigService::DefaultFiles() {
    std::vector<fs::path> files;
    if (auto mine = storage::DataFolders::PathFor(FILENAME))
        files.push_back(*mine);
    files.push_back(storage::PackagedData::Folder() / FILENAME);
    return files;
}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
    defaults_ = std::move(defaults);
}

void RemoteConfigService::Fetch() {
    // The future stays valid from the start of a fetch until PollFetch collects it, so a finished
    // but uncollected fetch also blocks a new one.
    if (running_.valid())
        return;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The path list is copied into the task, so the thread touches no member of this object.
    running_ = std::async(std::launch::async, [files = files_] { return Read(files); });
}

std::optional<RemoteConfigService::FetchEnd> RemoteConfigService::PollFetch() {
    // Waiting for zero seconds only asks whether the task is done, so the caller is never held up.
    if (!running_.valid() || running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    // get() leaves the future invalid; that is why the next poll returns none and Fetch may start
    // again.
    FetchResult result = running_.get();
    info_ = result.info;
    // A failed fetch leaves the earlier fetched and active values as they were.
    if (result.info.lastFetchStatus == LastFetchStatus::Success) {
        fetched_ = std::move(result.values);
        fetchedPending_ = true;
    }
    return result.end;
}

void RemoteConfigService::WaitForFetch() {
    if (running_.valid())
        running_.wait();
}

bool RemoteConfigService::Activate() {
    if (!fetchedPending_)
        return false;
    // The whole map is replaced, so a key that the newest file no longer has falls back to its
    // default.
    active_ = fetched_;
    fetchedPending_ = false;
    return true;
}

std::optional<std::string> RemoteConfigService::GetString(const std::string& key) const {
    if (auto found = active_.find(key); found != active_.end())
        return found->second;
    if (auto found = defaults_.find(key); found != defaults_.end())
        return found->second;
    return std::nullopt;
}

std::optional<std::int64_t> RemoteConfigService::GetInt64(const std::string& key) const {
    auto text = GetString(key);
    if (!text)
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The entire text has to be the number: "120" and "-5" pass, while "120b", " 120", "+5", an
    // empty text and a number beyond 64 bits give none.
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

RemoteConfigService::FetchResult RemoteConfigService::Read(const std::vector<fs::path>& files) {
    // The first existing file decides alone: if it is damaged or throttled, the next one is not
    // tried.
    for (const auto& file : files) {
        std::error_code error;
        // The overload with an error code returns false for a path that cannot be checked instead
        // of throwing.
        if (fs::is_regular_file(file, error))
            return ReadFile(file);
    }
    data::Log::Error("No remote configuration file to fetch from; the defaults stay in force");
    FetchResult failed;
    failed.info.lastFetchStatus = LastFetchStatus::Failure;
    failed.info.lastFetchFailureReason = FetchFailureReason::Error;
    return failed;
}

RemoteConfigService::FetchResult RemoteConfigService::ReadFile(const fs::path& file) {
    FetchResult result;
    // Taken once, so the throttle check and the reported fetch time use the same moment.
    result.info.fetchTime = std::time(nullptr);
    try {
        std::ifstream in(file, std::ios::binary);
        nlohmann::json document = nlohmann::json::parse(in);
        if (!document.is_object())
            throw std::runtime_error("it is not a JSON object");
        if (auto until = document.find("throttledUntil"); until != document.end()) {
            auto end = until->is_string() ? ParseLocalTime(until->get<std::string>()) : std::nullopt;
            if (!end)
                throw std::runtime_error("throttledUntil is not a time of the form yyyy-MM-dd HH:mm:ss");
            // Only a time still ahead throttles; one that has passed, or is this very second, lets
            // the values be read.
            if (*end > result.info.fetchTime) {
                result.info.lastFetchStatus = LastFetchStatus::Failure;
                result.info.lastFetchFailureReason = FetchFailureReason::Throttled;
                result.info.throttledEndTime = *end;
                return result;
            }
        }
        if (auto values = document.find("values"); values != document.end()) {
            if (!values->is_object())
                throw std::runtime_error("values is not a JSON object");
            for (const auto& [key, value] : values->items())
                result.values[key] = ValueText(value, key);
        }
    } catch (const std::exception& e) {
        data::Log::Error("The remote configuration file " + file.string() + " is damaged (" + e.what() +
                         "); the defaults stay in force");
        // Drops what was read before the bad entry, so a file counts in full or not at all.
        result.values.clear();
        result.info.lastFetchStatus = LastFetchStatus::Failure;
        result.info.lastFetchFailureReason = FetchFailureReason::Error;
        return result;
    }
    // The end starts as Faulted and changes only here, so every earlier return reports a fault. A
    // file without "values" still succeeds, with an empty map.
    result.end = FetchEnd::Completed;
    result.info.lastFetchStatus = LastFetchStatus::Success;
    return result;
}

}  // namespace korv::services
