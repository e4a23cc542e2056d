#pragma once

#include <string>

#include "engine/ScreenCapture.h"

namespace korv::engine {

/// PNG bytes of captured pixels. Safe on any thread: it touches no renderer.
class PngEncoder {
public:
    /// Throws std::runtime_error when the image is empty or cannot be encoded.
    static std::string Encode(const CapturedImage& image);
};

}  // namespace korv::engine
