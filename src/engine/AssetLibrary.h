#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AssetBundle.h"

namespace korv::engine {

class DocumentLibrary;

/// The open asset bundles of the run, under one root folder (the game picks the platform's).
/// A bundle is read at most once; a name is looked up among the root's folders, never joined
/// into a path.
class AssetLibrary {
public:
    explicit AssetLibrary(const DocumentLibrary& documents) : documents_(documents) {}

    /// A new folder closes the open bundles; the same folder again keeps them.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    /// The bundle, opened on first use; null with the reason in `error` when it cannot be
    /// opened (a later call tries again).
    std::shared_ptr<const AssetBundle> Open(std::string_view name, std::string* error = nullptr);
    bool IsOpen(std::string_view name) const { return open_.count(std::string(name)) > 0; }
    /// Counts bundles read from storage, so tests can see a bundle is read only once.
    int ReadCount() const { return reads_; }

    SpritePtr FindSprite(std::string_view bundle, std::string_view sprite);

private:
    const DocumentLibrary& documents_;
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const AssetBundle>, std::less<>> open_;
    int reads_ = 0;
};

}  // namespace korv::engine
