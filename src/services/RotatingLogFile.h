#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace korv::services {

/// A text file that entries are appended to, each whole and flushed at once, on a writer thread of
/// its own, so that no caller waits for the disk. Past its bound the file is moved aside once (the
/// older copy is replaced) and a fresh one begins, so it never grows without end.
class RotatingLogFile {
public:
    /// Entries waiting beyond this many are dropped: a disk that stalls must not eat the memory.
    static constexpr std::size_t MAXIMUM_QUEUED = 4096;

    RotatingLogFile(std::filesystem::path path, std::uintmax_t maximumBytes);
    /// Writes what is still queued, then closes the file.
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    /// Queues the entry; safe from any thread.
    void Append(std::string entry);
    /// Waits until every entry appended so far is on disk (tests, and before the file is read).
    void Flush();

    const std::filesystem::path& Path() const { return path_; }
    /// Where the previous file is kept: the name with ".1" after it.
    static std::filesystem::path PreviousPath(const std::filesystem::path& path);

private:
    void Run();
    void Write(const std::string& entry);
    bool Open();
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t maximumBytes_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
    bool failed_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace korv::services
