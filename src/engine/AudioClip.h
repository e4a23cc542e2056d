#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace korv::engine {

/// A sound from an asset bundle: its name, its file (WAV or OGG) and its length in seconds.
struct AudioClip {
    std::string name;
    std::filesystem::path file{};
    double seconds = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace korv::engine
