#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bundler/SvgCheck.h"

namespace korv::tools {

/// One asset bundle as its source folder under content/art/<bundle>/ holds it:
///   <Name>.svg             a sprite named Name, its size the picture's own;
///   <Sheet>/<n>[_note].svg a sheet named Sheet, its sub-pictures in the order of n (0, 1, 2, ...);
///   <Name>.json            a window template named Name.
/// Names are letters, digits, '_' and '-' so that they stay plain file names in the bundle.
struct BundleSource {
    struct Picture {
        std::filesystem::path file;
        SvgSize size;
    };
    struct Named {
        std::string name;
        std::filesystem::path file;
    };
    std::string name;
    std::vector<std::pair<std::string, Picture>> sprites;
    std::vector<std::pair<std::string, std::vector<Picture>>> sheets;
    std::vector<Named> templates;
    /// Every file and folder read, so a build can tell when to make the bundle again.
    std::vector<std::filesystem::path> inputs;
};

/// Turns art sources into the asset bundles the game opens: the pictures copied under plain
/// names and a manifest.json naming each sprite, sheet and template.
class BundleBuilder {
public:
    /// Reads and checks one bundle's sources; raises ArtError naming the file at fault.
    static BundleSource Read(const std::filesystem::path& folder);
    /// Every bundle folder under the art root, in name order; notes (*.md) beside them are skipped.
    static std::vector<BundleSource> ReadAll(const std::filesystem::path& artRoot);
    /// Writes the bundle as `outputRoot`/<bundle>/, replacing what an earlier run left there.
    static void Write(const BundleSource& bundle, const std::filesystem::path& outputRoot);
};

}  // namespace korv::tools
