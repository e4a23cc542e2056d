#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace korv::engine {

/// A picture from an asset bundle: its name, its file (SVG or PNG) and its native size in
/// pixels. Shared by everyone who shows it; the backend keeps the pixels.
struct Sprite {
    std::string name;
    std::filesystem::path file;
    Vec2 size;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace korv::engine
