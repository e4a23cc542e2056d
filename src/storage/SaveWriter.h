#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "storage/ErrorReports.h"

namespace korv::storage {

/// The one thread that writes the saved game, so that no frame waits for a disk. Only the newest
/// save handed over is written: one still waiting when a newer one comes is dropped, and its backup
/// and its callbacks go with the newer one. What came of each write waits for the main thread.
class SaveWriter {
public:
    /// Called on the main thread when a save did not reach the disk.
    using Failed = std::function<void()>;
    struct Job {
        /// The data folders as they stood when the save was made.
        std::vector<std::filesystem::path> folders;
        /// The save as JSON, scrambled with `key` by the writer: the scramble is off the frame too.
        std::string save;
        /// What the backup becomes once the save is written, when it was asked for.
        std::optional<std::string> backup;
        std::vector<Failed> whenFailed;
        char16_t key = 0;
    };
    /// The file work of one job, on the writer thread: true when the save was written. It may log;
    /// its error reports are kept for the main thread.
    using Work = std::function<bool(const Job&, ErrorReports&)>;

    explicit SaveWriter(Work work);
    /// Writes the job still waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(Job job);
    /// Returns once every job handed over has been written or has failed.
    void Wait();
    /// True when a finished write has not been told yet.
    bool HasResults() const;
    /// On the main thread: sends the reports of the writes finished since the last call and calls
    /// the callbacks of those that failed, in the order they finished.
    void Dispatch();

private:
    struct Result {
        bool saved;
        ErrorReports reports;
        std::vector<Failed> whenFailed;
    };
    void Run();

    Work work_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    std::deque<Result> results_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace korv::storage
