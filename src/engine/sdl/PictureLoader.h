#pragma once

#include <future>
#include <map>
#include <string>

#include "engine/PaintRecording.h"
#include "engine/Sprite.h"

struct SDL_Surface;

namespace korv::engine::sdl {

/// Turns pictures into pixels at the size they are drawn (an SVG rasterised at that size, so it
/// stays sharp). The pictures of a frame can be decoded ahead on a thread, while the window that
/// will show them opens; the painter then takes them instead of decoding them on the frame.
class PictureLoader {
public:
    /// The pixels (for the taker to free), or why there are none.
    struct Decoded {
        SDL_Surface* surface = nullptr;
        std::string error;
    };

    PictureLoader() = default;
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    /// The pixels a picture drawn this wide or high is rasterised at: in steps, so that a tween
    /// does not rasterise every frame.
    static int RasterSize(float drawn);
    /// One picture per size for an SVG; a PNG has its own size.
    static std::string Key(const Sprite& sprite, int width, int height);

    /// Starts decoding, on the loader's thread, every picture the frame draws.
    void DecodeAhead(const PaintRecording& frame);
    /// The picture decoded ahead, waiting for the loader if it is still at work; decoded now
    /// when it was not asked for ahead.
    Decoded Take(const Sprite& sprite, int width, int height);
    /// Takes pixels back from a taker that is done with them, for the next one to take.
    void Keep(const Sprite& sprite, int width, int height, SDL_Surface* surface);

private:
    using Batch = std::map<std::string, Decoded>;

    static Decoded Decode(const Sprite& sprite, int width, int height);
    void FinishAhead();

    std::future<Batch> ahead_;
    Batch decoded_;
};

}  // namespace korv::engine::sdl
