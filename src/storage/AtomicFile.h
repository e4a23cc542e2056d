#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace korv::storage {

/// A file that is replaced whole or not at all. The new bytes go to a temporary file beside the
/// target ("<name>.tmp-<guid>"), which is synced and renamed over it; the folder is synced after
/// the rename, so a write that was reported done survives a power cut. What a crash left of an
/// earlier write of the same file is removed before the next one.
class AtomicFile {
public:
    static constexpr const char* TEMPORARY_MARK = ".tmp-";

    /// Writes the bytes over the target. Throws std::runtime_error; the target is then as it was
    /// and no temporary file is left.
    static void Write(const std::filesystem::path& target, std::string_view bytes);

    /// The steps of a write that a medium can refuse.
    enum class Step { WRITE, SYNC, RENAME };
    /// Called with the target of every write before each step; throwing there makes that step
    /// fail, as a medium that is full, failing or read-only does. For tests of the failure paths;
    /// none by default.
    using WriteFault = std::function<void(const std::filesystem::path& target, Step step)>;
    static void SetWriteFault(WriteFault fault);

    /// A new temporary name beside the target, for writers that fill the file themselves.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& target);
    /// Removes the temporary files of earlier writes of the target, and their side files
    /// ("-journal"); returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& target);
    /// Syncs the folder's entries to storage; throws std::runtime_error when the medium fails.
    static void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace korv::storage
