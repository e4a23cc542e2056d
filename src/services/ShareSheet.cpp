/*
 * Writes shares into an outbox folder on a writer thread. Share and ShareImage pack their data
 * into a job, Enqueue queues it, and Run carries the jobs out one by one, each ending in
 * WriteEntry. The mutex guards the queue and the flags, not the file work. The sheet of the run is
 * a plain pointer that is not owned here, so whoever sets it must keep the sheet alive.
 */
#include "services/ShareSheet.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "data/Log.h"
#include "engine/Json.h"
#include "engine/PngEncoder.h"
#include "storage/AtomicFile.h"

namespace korv::services {

namespace fs = std::filesystem;

namespace {

// Returns a reference to the pointer, so the same function serves for reading and for setting it.
ShareSheet*& TheSheet() {
    static ShareSheet* sheet = nullptr;
    return sheet;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// writer_ is declared last, so the outbox path, the queue and the lock are ready before Run
// starts.
ShareSheet::ShareSheet(fs::path dataFolder)
    : outbox_(std::move(dataFolder) / OUTBOX_FOLDER), writer_([this] { Run(); }) {}

ShareSheet::~ShareSheet() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Run leaves its loop only with an empty queue, so this waits until the remaining jobs are
    // done.
    writer_.join();
    // Another sheet may have been put in use since; only this one's own pointer is cleared.
    if (TheSheet() == this)
        TheSheet() = nullptr;
}

ShareSheet* ShareSheet::Current() {
    return TheSheet();
}

void ShareSheet::Use(ShareSheet* sheet) {
    TheSheet() = sheet;
}

void ShareSheet::Share(std::string name, ShareContent content) {
    Enqueue([this, name = std::move(name), content = std::move(content)] {
        std::optional<std::string> attachment;
        // The file is read when the job runs, not when Share is called, so it has to stay in place
        // until then.
        if (!content.file.empty())
            attachment = ReadAll(content.file);
        WriteEntry(name, content, attachment ? &*attachment : nullptr);
    });
}

void ShareSheet::ShareImage(std::string name, engine::CapturedImage image, ShareContent content) {
    Enqueue([this, name = std::move(name), image = std::move(image), content = std::move(content)] {
        const std::string png = engine::PngEncoder::Encode(image);
        // The picture is saved at its own path first; if encoding or this write throws, no outbox
        // entry is made.
        storage::AtomicFile::Write(content.file, png);
        WriteEntry(name, content, &png);
    });
}

void ShareSheet::Flush() {
    std::unique_lock lock(mutex_);
    // writing_ covers the job that has left the queue but is still running.
    written_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

void ShareSheet::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ShareSheet::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty() && stopping_)
            return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        lock.unlock();
        // An exception leaving the thread function would end the program; caught here, it costs
        // only this one share.
        try {
            job();
        } catch (const std::exception& e) {
            data::Log::Error(std::string("Nothing shared: ") + e.what());
        }
        lock.lock();
        writing_ = false;
        written_.notify_all();
    }
}

// The attachment goes in first: an entry that is there is whole.
void ShareSheet::WriteEntry(const std::string& name, const ShareContent& content,
                            const std::string* attachment) {
    fs::create_directories(outbox_);
    std::string entry = name;
    // If "score.json" exists the entry becomes "score-2", then "score-3". Jobs run one at a time
    // on this thread, so two shares of one sheet cannot pick the same free name.
    for (int suffix = 2; fs::exists(outbox_ / (entry + ".json")); ++suffix)
        entry = name + "-" + std::to_string(suffix);
    engine::Json document;
    document["subject"] = content.subject;
    document["title"] = content.title;
    document["text"] = content.text;
    if (attachment) {
        // Only the file name is kept, so the entry refers to the copy beside it and not to the
        // original path.
        const std::string copy = content.file.filename().string();
        storage::AtomicFile::Write(outbox_ / copy, *attachment);
        document["file"] = copy;
        document["mimeType"] = content.mimeType;
    }
    storage::AtomicFile::Write(outbox_ / (entry + ".json"), document.dump(1) + "\n");
    data::Log::Info("Shared " + entry + " to the outbox " + outbox_.string());
}

}  // namespace korv::services
