/*
 * Replaces a file by way of a synced temporary file beside it. Write clears leftovers, fills and
 * syncs the temporary, renames it and then syncs the folder; renaming before the sync could leave
 * the target's name on bytes that never reached storage. The naming, clearing and folder steps are
 * also open to writers such as CSVLoader::ImportInto that fill the file themselves. A single fault
 * slot, shared by the whole process, lets tests break a step.
 */
#include "storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "data/Guid.h"
#include "data/Log.h"

namespace korv::storage {

using data::Log;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t GUID_LENGTH = 36;

AtomicFile::WriteFault& FaultSlot() {
    static AtomicFile::WriteFault fault;
    return fault;
}

// "<name>.tmp-<guid>" with nothing after the GUID but an optional side-file suffix.
bool IsTemporaryOf(const std::string& candidate, const std::string& prefix) {
    // The length is checked first so that the 36 characters cut out below are really there.
    if (!candidate.starts_with(prefix) || candidate.size() < prefix.size() + GUID_LENGTH)
        return false;
    std::string rest = candidate.substr(prefix.size());
    // Keeps a file such as "save.db.tmp-notes" from being deleted as a leftover.
    if (!data::Guid::IsWellFormed(rest.substr(0, GUID_LENGTH)))
        return false;
    std::string suffix = rest.substr(GUID_LENGTH);
    return suffix.empty() || suffix == "-journal";
}

void Fault(const fs::path& target, AtomicFile::Step step) {
    if (FaultSlot())
        FaultSlot()(target, step);
}

void WriteAndSync(const fs::path& path, const fs::path& target, std::string_view bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));
    std::string failure;
    try {
        Fault(target, AtomicFile::Step::WRITE);
        // fflush must come before fsync, which only covers what has left the stdio buffer.
        if ((!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) ||
            std::fflush(file) != 0) {
            failure = "cannot write " + path.string() + ": " + std::strerror(errno);
        } else {
            Fault(target, AtomicFile::Step::SYNC);
            if (::fsync(fileno(file)) != 0)
                failure = "cannot sync " + path.string() + ": " + std::strerror(errno);
        }
    } catch (...) {
        std::fclose(file);
        throw;
    }
    // Closed after a failure too, but the first failure keeps its message.
    if (std::fclose(file) != 0 && failure.empty())
        failure = "cannot write " + path.string() + ": " + std::strerror(errno);
    if (!failure.empty())
        throw std::runtime_error(failure);
}

}  // namespace

fs::path AtomicFile::TemporaryFor(const fs::path& target) {
    fs::path temporary = target;
    temporary += TEMPORARY_MARK + data::Guid::NewGuid();
    return temporary;
}

// Writes of one target must not overlap, as this would take another writer's unfinished file for a
// leftover.
int AtomicFile::RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + TEMPORARY_MARK;
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be listed ends the loop without an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryOf(it->path().filename().string(), prefix))
            continue;
        std::error_code failed;
        if (fs::remove(it->path(), failed)) {
            Log::Warning("removed a temporary file left by an interrupted write: " + it->path().string());
            ++removed;
        }
    }
    return removed;
}

void AtomicFile::SyncFolder(const fs::path& folder) {
    int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot open the folder " + folder.string() + ": " + std::strerror(errno));
    int result = ::fsync(descriptor);
    // Saved at once, because close may change errno.
    int error = errno;
    ::close(descriptor);
    // Some file systems cannot sync a folder at all; there the rename is as durable as they allow.
    if (result != 0 && error != EINVAL && error != ENOTSUP)
        throw std::runtime_error("cannot sync the folder " + folder.string() + ": " + std::strerror(error));
}

void AtomicFile::SetWriteFault(WriteFault fault) {
    FaultSlot() = std::move(fault);
}

void AtomicFile::Write(const fs::path& target, std::string_view bytes) {
    RemoveStaleTemporaries(target);
    fs::path temporary = TemporaryFor(target);
    std::error_code ec;
    try {
        WriteAndSync(temporary, target, bytes);
        Fault(target, Step::RENAME);
        fs::rename(temporary, target);
    } catch (...) {
        // The error_code form keeps a failed removal from replacing the exception under way.
        fs::remove(temporary, ec);
        throw;
    }
    // Outside the try, since after the rename there is no temporary file left to remove.
    SyncFolder(target.parent_path());
}

}  // namespace korv::storage
