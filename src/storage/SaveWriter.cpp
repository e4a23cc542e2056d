/*
 * Runs queued work on one thread through a single waiting slot. Submit fills the slot or merges
 * into it, Run empties it and works without the lock, and Dispatch later delivers the outcome on
 * its caller's thread. One mutex guards the slot, the flags and the results.
 */
#include "storage/SaveWriter.h"

namespace korv::storage {

SaveWriter::SaveWriter(Work work) : work_(std::move(work)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void SaveWriter::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (pending_) {
            // A backup asked for by the replaced job survives, unless the newer job brings its
            // own.
            if (!job.backup)
                job.backup = std::move(pending_->backup);
            job.whenFailed.insert(job.whenFailed.begin(), pending_->whenFailed.begin(),
                                  pending_->whenFailed.end());
        }
        pending_ = std::move(job);
        // Started on first use, so a run that never saves has no thread.
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool SaveWriter::HasResults() const {
    std::lock_guard lock(mutex_);
    return !results_.empty();
}

void SaveWriter::Dispatch() {
    std::deque<Result> finished;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that callbacks run without the lock and may call Submit or Wait
        // themselves.
        finished.swap(results_);
    }
    for (Result& result : finished) {
        result.reports.Send();
        if (!result.saved)
            for (const Failed& failed : result.whenFailed)
                if (failed)
                    failed();
    }
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        // Stopping alone ends the loop; a waiting job is written first.
        if (!pending_)
            return;
        Job job = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that empties the slot, so Wait cannot mistake the gap for
        // idleness.
        writing_ = true;
        lock.unlock();
        Result result{false, {}, std::move(job.whenFailed)};
        result.saved = work_(job, result.reports);
        lock.lock();
        writing_ = false;
        // A success without reports leaves nothing to dispatch.
        if (!result.saved || !result.reports.Empty())
            results_.push_back(std::move(result));
        idle_.notify_all();
    }
}

}  // namespace korv::storage
