#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Document.h"
#include "engine/Sprite.h"

namespace korv::engine {

class DocumentLibrary;

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One asset bundle: a folder with manifest.json naming its sprites, sheets (ordered
/// sub-pictures), window templates and sound clips by exact, case-sensitive name:
///   {"sprites": [{"name": "Lamp", "file": "lamp.svg", "width": 256, "height": 256}],
///    "sheets": [{"name": "xmaslights", "sprites": [{"file": "light0.svg", "width": 64, "height": 64}]}],
///    "templates": [{"name": "GenericWindowCanvas", "file": "GenericWindowCanvas.json"}],
///    "clips": [{"name": "click", "file": "click.wav"}]}
/// A file is a plain name inside the folder: names never become paths.
class AssetBundle {
public:
    /// Reads the manifest and checks every file and template; raises AssetError (or
    /// DocumentError for a template).
    static std::shared_ptr<const AssetBundle> Open(const std::filesystem::path& folder,
                                                   const DocumentLibrary& documents);

    const std::string& Name() const { return name_; }
    SpritePtr FindSprite(std::string_view name) const;
    /// The sheet's sub-pictures in order; empty for an unknown sheet.
    std::vector<SpritePtr> FindSheet(std::string_view name) const;
    const Document* FindTemplate(std::string_view name) const;
    AudioClipPtr FindClip(std::string_view name) const;

private:
    std::string name_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<std::string, std::vector<SpritePtr>, std::less<>> sheets_;
    std::map<std::string, std::unique_ptr<Document>, std::less<>> templates_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace korv::engine
