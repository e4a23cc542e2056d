/*
 * Keeps the packaged data folder in one process-wide slot, filled on first use from the
 * environment or the build's path.
 */
#include "storage/PackagedData.h"

#include <cstdlib>

namespace korv::storage {

namespace {

std::filesystem::path& Slot() {
    static std::filesystem::path folder = [] {
        // An empty variable counts as unset.
        if (const char* env = std::getenv("KORV_PACKAGED_DATA"); env && *env)
            return std::filesystem::path(env);
        return std::filesystem::path(KORV_PACKAGED_DATA_DIR);
    }();
    return folder;
}

}  // namespace

std::filesystem::path PackagedData::Folder() {
    return Slot();
}

void PackagedData::SetFolder(std::filesystem::path folder) {
    Slot() = std::move(folder);
}

}  // namespace korv::storage
