#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korv::services {

/// The remote configuration of this build: values over in-app defaults, fetched from a local JSON
/// file ({"values": {"KEY": "text" or integer, ...}, "throttledUntil": "yyyy-MM-dd HH:mm:ss"}, both
/// parts optional). The first file of the list that exists is read: the player's data folder, then
/// the one shipped with the game. A fetch reads on a thread of its own and hands its end to the
/// main thread, which polls for it; what it read counts only once activated.
class RemoteConfigService {
public:
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { None, Throttled, Error };
    /// How the fetch task itself ended.
    enum class FetchEnd { Completed, Faulted, Canceled };

    struct Info {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
        std::time_t throttledEndTime = 0;
        std::time_t fetchTime = 0;
    };

    static constexpr const char* FILENAME = "KV_RemoteConfig.json";

    explicit RemoteConfigService(std::vector<std::filesystem::path> files);
    /// The player's data-folder file, then the shipped one.
    static std::vector<std::filesystem::path> DefaultFiles();

    void SetDefaults(std::map<std::string, std::string> defaults);
    /// Starts one fetch; a fetch still running is left alone.
    void Fetch();
    /// On the main thread: the end of the fetch when it has just ended, none while it runs or when
    /// none was started. The info is updated by then.
    std::optional<FetchEnd> PollFetch();
    /// Waits for the running fetch to finish reading; for tests.
    void WaitForFetch();
    const Info& GetInfo() const { return info_; }
    /// Puts the last fetched values in force; false when there was nothing new.
    bool Activate();

    /// The value in force: activated, else the default; none when neither has the key.
    std::optional<std::string> GetString(const std::string& key) const;
    /// The value as a whole number; none when it is missing or is not one.
    std::optional<std::int64_t> GetInt64(const std::string& key) const;

private:
    struct FetchResult {
        FetchEnd end = FetchEnd::Faulted;
        Info info;
        std::map<std::string, std::string> values;
    };
    static FetchResult Read(const std::vector<std::filesystem::path>& files);
    static FetchResult ReadFile(const std::filesystem::path& file);

    std::vector<std::filesystem::path> files_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool fetchedPending_ = false;
    Info info_;
    std::future<FetchResult> running_;
};

}  // namespace korv::services
