/*
 * Appends entries to a size-bounded file through a queue and one writer thread. Append only queues
 * and wakes the writer; Run takes entries in order, and Write opens, rotates and flushes as
 * needed. The mutex guards the queue and the two flags, while the file handle and its size belong
 * to the writer until it has been joined.
 */
#include "services/RotatingLogFile.h"

#include <system_error>

#include "data/Log.h"

namespace korv::services {

namespace fs = std::filesystem;

// The thread starts last because writer_ is declared last, so the members that Run uses already
// exist.
RotatingLogFile::RotatingLogFile(fs::path path, std::uintmax_t maximumBytes)
    : path_(std::move(path)), maximumBytes_(maximumBytes), writer_([this] { Run(); }) {}

RotatingLogFile::~RotatingLogFile() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
    if (file_)
        std::fclose(file_);
}

fs::path RotatingLogFile::PreviousPath(const fs::path& path) {
    return fs::path(path.string() + ".1");
}

void RotatingLogFile::Append(std::string entry) {
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= MAXIMUM_QUEUED)
            return;
        queue_.push_back(std::move(entry));
    }
    wake_.notify_one();
}

void RotatingLogFile::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last entry may have been taken out but not yet written,
    // which writing_ shows.
    written_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void RotatingLogFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping ends the loop only once the queue is empty, so the destructor loses no queued
        // entry.
        if (queue_.empty() && stopping_)
            return;
        std::string entry = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        // Unlocked during the write, so Append can go on queuing while the disk is busy.
        lock.unlock();
        Write(entry);
        lock.lock();
        writing_ = false;
        written_.notify_all();
    }
}

bool RotatingLogFile::Open() {
    if (file_)
        return true;
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
        // Said once per failing stretch; a warning never comes back into an error log.
        if (!failed_)
            data::Log::Warning("Cannot open " + path_.string() + " for appending; its entries are dropped");
        failed_ = true;
        return false;
    }
    failed_ = false;
    std::error_code error;
    auto size = fs::file_size(path_, error);
    size_ = error ? 0 : size;
    return true;
}

void RotatingLogFile::Rotate() {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    fs::rename(path_, PreviousPath(path_), error);
    // If the file cannot be moved aside it is deleted, so that the bound still holds.
    if (error)
        fs::remove(path_, error);
}

void RotatingLogFile::Write(const std::string& entry) {
    if (!Open())
        return;
    // With a bound of 1000, a file of 990 bytes is rotated before an entry of 20. An empty file
    // takes an entry of any size, since rotating would not make it fit.
    if (size_ > 0 && size_ + entry.size() > maximumBytes_) {
        Rotate();
        if (!Open())
            return;
    }
    std::size_t written = std::fwrite(entry.data(), 1, entry.size(), file_);
    std::fflush(file_);
    size_ += written;
}

}  // namespace korv::services
