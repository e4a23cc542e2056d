#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/ScreenCapture.h"

namespace korv::services {

/// What one share hands over: its subject, title and text, and at most one attached file.
struct ShareContent {
    std::string subject;
    std::string title;
    std::string text;
    /// The attachment's full path; empty for none.
    std::filesystem::path file;
    std::string mimeType;
};

/// The system's share sheet on this desktop: an outbox folder in the data folder that receives
/// what would be shared, one "<name>.json" per share (subject, title, text, attachment and its
/// type) with a copy of the attached file beside it. Every file is written whole or not at all, on
/// a writer thread of its own, so a share never waits for the disk.
class ShareSheet {
public:
    static constexpr const char* OUTBOX_FOLDER = "KV_Outbox";
    static constexpr const char* PNG_MIME_TYPE = "image/png";

    explicit ShareSheet(std::filesystem::path dataFolder);
    /// Writes what is still queued.
    ~ShareSheet();
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    /// The sheet of the run; none when no data folder could be used.
    static ShareSheet* Current();
    static void Use(ShareSheet* sheet);

    /// Puts the share in the outbox under the name (a later share of the same name gets a suffix).
    void Share(std::string name, ShareContent content);
    /// Encodes the pixels as PNG and writes them to `content.file`, then shares `content` with that
    /// file attached. Pixels that cannot be encoded or written are logged and nothing is shared.
    void ShareImage(std::string name, engine::CapturedImage image, ShareContent content);
    /// Waits until every share queued so far is written (tests, and before the outbox is read).
    void Flush();

    const std::filesystem::path& Outbox() const { return outbox_; }

private:
    void Run();
    void Enqueue(std::function<void()> job);
    void WriteEntry(const std::string& name, const ShareContent& content, const std::string* attachment);

    std::filesystem::path outbox_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<std::function<void()>> jobs_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace korv::services
