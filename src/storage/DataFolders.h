#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GlobalConstants.h"

namespace korv::storage {

/// The candidate folders of the player's data, in order, computed once on first use.
/// One rule for every file: it is read, written and deleted where it already is, in the first
/// folder that holds it; a new file goes to the first folder that takes it.
class DataFolders {
public:
    /// The application's identifier, a path component of the phone candidates.
    static constexpr std::string_view APPLICATION_IDENTIFIER = data::APPLICATION_IDENTIFIER;

    static const std::vector<std::filesystem::path>& Candidates();
    /// The first candidate; none when no folder passed the test.
    static std::optional<std::filesystem::path> First();
    /// The first candidate; with none, the folder the data should have gone to (the platform's own,
    /// or the first one given), to name to the player.
    static std::filesystem::path Intended();
    /// The first folder, in list order, holding the name.
    static std::optional<std::filesystem::path> Locate(const std::string& name);
    /// The same in a list of folders taken earlier (the save writer's, fixed when the save was made).
    static std::optional<std::filesystem::path> LocateIn(const std::vector<std::filesystem::path>& folders,
                                                         const std::string& name);
    /// Where a file of that name is read and written: where it already is, else in the first folder;
    /// none when no folder passed the test.
    static std::optional<std::filesystem::path> PathFor(const std::string& name);
    /// The platform's own per-user folder: $XDG_DATA_HOME/korvastelle, else ~/.local/share/korvastelle.
    /// It is made with its missing parents when the candidates are computed.
    static std::filesystem::path PlatformFolder();

    /// Replaces the list (tests, or a folder given on the command line); the folders are tested as usual.
    static void UseCandidates(const std::vector<std::filesystem::path>& folders);
    /// Forgets the list so the next use computes it again; for tests.
    static void Reset();

    /// The folder test: the parent exists, the folder is created if missing, a probe file can be written.
    static bool PassesFolderTest(const std::filesystem::path& folder);
};

}  // namespace korv::storage
