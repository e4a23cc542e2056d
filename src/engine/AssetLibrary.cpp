/*
 * Opens bundles by name on demand and keeps the opened ones for later calls. Open answers from the
 * map first, then compares the name with the folders under the root, and turns an exception from
 * reading a bundle into a null result with a message.
 */
#include "engine/AssetLibrary.h"

namespace korv::engine {

// Setting the same folder again keeps what is open: a bundle is read at most once a run.
void AssetLibrary::SetRoot(std::filesystem::path root) {
    if (root == root_)
        return;
    root_ = std::move(root);
    open_.clear();
}

std::shared_ptr<const AssetBundle> AssetLibrary::Open(std::string_view name, std::string* error) {
    if (auto it = open_.find(name); it != open_.end())
        return it->second;
    // With an error code, a root that cannot be opened yields no entries and ends in the not-found
    // message below.
    std::error_code failed;
    std::filesystem::path folder;
    for (const auto& entry : std::filesystem::directory_iterator(root_, failed))
        if (entry.is_directory() && entry.path().filename().string() == name)
            folder = entry.path();
    if (folder.empty()) {
        if (error)
            *error = "no bundle folder named " + std::string(name) + " in " + root_.string();
        return nullptr;
    }
    try {
        // Counted before the read, so failed attempts count too.
        ++reads_;
        auto bundle = AssetBundle::Open(folder, documents_);
        open_.emplace(std::string(name), bundle);
        return bundle;
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return nullptr;
    }
}

SpritePtr AssetLibrary::FindSprite(std::string_view bundle, std::string_view sprite) {
    auto open = Open(bundle);
    return open ? open->FindSprite(sprite) : nullptr;
}

}  // namespace korv::engine
