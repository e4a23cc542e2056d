#pragma once

#include <filesystem>

namespace korv::storage {

/// The read-only folder the game ships with: the content database, the localization tables and
/// the asset bundles. The build fills one beside the binaries; a flag or a test can point elsewhere.
class PackagedData {
public:
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);
};

}  // namespace korv::storage
