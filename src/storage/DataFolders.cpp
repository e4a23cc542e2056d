/*
 * Decides which folders can hold the player's data and answers where a named file lives or should
 * be created. The first query computes the candidate list by really creating and probing folders,
 * and keeps it in one static state that the later queries read. UseCandidates fills that same
 * state from a given list instead, and Reset empties it, so the next query probes again. Lookups
 * go through the list in order, so its order decides which copy of a file wins.
 */
#include "storage/DataFolders.h"

#include <cstdlib>

#include "data/Guid.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "storage/AtomicFile.h"

namespace korv::storage {

using data::Log;
namespace fs = std::filesystem;

namespace {

struct State {
    bool computed = false;
    std::vector<fs::path> candidates;
    // Where the data should go when no folder passes: the one to name to the player.
    fs::path intended;
};

State& TheState() {
    static State state;
    return state;
}

// Stops at the first folder that passes, so the later ones are neither created nor probed.
std::optional<fs::path> FirstPassing(const std::vector<fs::path>& folders) {
    for (const auto& f : folders)
        if (DataFolders::PassesFolderTest(f))
            return f;
    return std::nullopt;
}

// The per-user folder is the platform's own: like SDL's preference path it is made with every missing
// parent (an account may have no ~/.local/share yet). The phone candidates keep their parent test.
bool MakePlatformFolder(const fs::path& folder) {
    if (folder.empty())
        return false;
    std::error_code ec;
    if (fs::exists(folder, ec))
        return true;
    Log::Info("creating directory: " + folder.string());
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Warning("persistent data path not writable: " + folder.string());
        Log::Info(ec.message());
    }
    return !ec;
}

bool PlatformFolderPasses(const fs::path& folder) {
    return MakePlatformFolder(folder) && DataFolders::PassesFolderTest(folder);
}

// The phone paths exist only on the phones; on a desktop their parents are missing and they fail
// silently, but they are not even tried there.
std::vector<fs::path> ComputeCandidates() {
    std::vector<fs::path> list;
    fs::path platformFolder = DataFolders::PlatformFolder();
    auto platform = data::PlatformProfile::Current();
    bool phone = platform == data::Platform::Android || platform == data::Platform::IPhone;
    if (phone && !data::PlatformProfile::IsDevelopment()) {
        const std::string id(DataFolders::APPLICATION_IDENTIFIER);
        // Only one of the two internal paths joins the list, and likewise one of the external
        // ones. With the platform folder added below, a phone has at most three candidates.
        if (auto internal = FirstPassing({fs::path("/storage/emulated/0/Android/data") / id / "files",
                                          fs::path("/data/data") / id / "files"}))
            list.push_back(*internal);
        if (auto external = FirstPassing({"/storage/sdcard0", "/storage/sdcard1", "/mnt/sdcard"}))
            list.push_back(*external);
    } else if (PlatformFolderPasses(platformFolder)) {
        list.push_back(platformFolder);
    }
    // The platform folder goes last on a phone, and this check keeps it from being listed twice.
    bool present = false;
    for (const auto& f : list)
        present = present || f == platformFolder;
    if (!platformFolder.empty() && !present && PlatformFolderPasses(platformFolder))
        list.push_back(platformFolder);
    return list;
}

}  // namespace

fs::path DataFolders::PlatformFolder() {
    // A variable that is set but empty counts as unset. With neither variable usable the path is
    // empty, which MakePlatformFolder and the folder test both reject.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "korvastelle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "korvastelle";
    return {};
}

bool DataFolders::PassesFolderTest(const fs::path& folder) {
    try {
        // The filesystem calls here are the throwing kind; the outer catch turns their errors into
        // a failed test, so one bad folder does not stop the search.
        if (folder.empty() || !fs::exists(folder.parent_path()))
            return false;
        if (!fs::exists(folder)) {
            Log::Info("creating directory: " + folder.string());
            fs::create_directory(folder);
        }
        // The probe is written as every data file is, so a folder that takes it takes them too.
        fs::path probe = folder / data::Guid::NewGuid();
        try {
            AtomicFile::Write(probe, "probe");
        } catch (const std::exception& e) {
            Log::Warning("persistent data path not writable: " + folder.string());
            Log::Info(e.what());
            return false;
        }
        fs::remove(probe);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("folder test failed for ") + folder.string() + ": " + e.what());
        return false;
    }
}

const std::vector<fs::path>& DataFolders::Candidates() {
    // The returned reference is to the shared list itself, so a later UseCandidates or Reset
    // changes what its holder sees.
    State& s = TheState();
    if (!s.computed) {
        s.candidates = ComputeCandidates();
        s.intended = PlatformFolder();
        s.computed = true;
    }
    return s.candidates;
}

std::optional<fs::path> DataFolders::First() {
    const auto& list = Candidates();
    if (list.empty())
        return std::nullopt;
    return list.front();
}

fs::path DataFolders::Intended() {
    // First has to run before intended is read, since it is what computes the state on first use.
    if (auto first = First())
        return *first;
    return TheState().intended;
}

std::optional<fs::path> DataFolders::Locate(const std::string& name) {
    return LocateIn(Candidates(), name);
}

std::optional<fs::path> DataFolders::LocateIn(const std::vector<fs::path>& folders, const std::string& name) {
    if (name.empty())
        return std::nullopt;
    for (const auto& folder : folders) {
        // With the error code, a folder that cannot be examined counts as not holding the file,
        // and the search goes on.
        std::error_code ec;
        if (fs::is_regular_file(folder / name, ec))
            return folder;
    }
    return std::nullopt;
}

std::optional<fs::path> DataFolders::PathFor(const std::string& name) {
    if (auto folder = Locate(name))
        return *folder / name;
    if (auto folder = First())
        return *folder / name;
    return std::nullopt;
}

void DataFolders::UseCandidates(const std::vector<fs::path>& folders) {
    State& s = TheState();
    s.candidates.clear();
    for (const auto& f : folders)
        if (PassesFolderTest(f))
            s.candidates.push_back(f);
    // The first given folder is remembered even when it failed the test, so Intended can still
    // name it.
    s.intended = folders.empty() ? PlatformFolder() : folders.front();
    s.computed = true;
}

void DataFolders::Reset() {
    TheState() = State{};
}

}  // namespace korv::storage
