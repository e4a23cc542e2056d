/*
 * Decodes pictures on a worker thread before they are needed and hands the surfaces over on
 * request. DecodeAhead replays a recorded frame into a collector and starts one batch for the
 * pictures not yet decoded; FinishAhead waits for that batch and merges it into decoded_. The
 * worker fills a batch of its own and only the calling side touches decoded_, so no lock is
 * needed. Surfaces belong to the loader until Take passes them on.
 */
#include "engine/sdl/PictureLoader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korv::engine::sdl {

namespace {

// Drawn sizes are rounded up to multiples of this, so small changes of size share one raster.
constexpr int SVG_SIZE_STEP = 16;

// No picture is rasterised larger than this, however large it is drawn.
constexpr float MAX_RASTER_SIZE = 8192.0f;

struct Request {
    // Held by value, so the worker does not depend on the frame's sprites staying alive.
    Sprite sprite;
    int width = 0;
    int height = 0;
};

// Notes the pictures a frame draws, at the sizes the painter will rasterise them.
class PictureCollector : public Painter {
public:
    void FillRect(const Rect&, const Color&, const Rect&) override {}
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint, bool, const Rect&) override {
        // Invisible pictures need no decoding, and a size that is not finite has no raster size.
        if (tint.a <= 0 || rect.Empty() || !std::isfinite(rect.width) || !std::isfinite(rect.height))
            return;
        const int width = PictureLoader::RasterSize(rect.width);
        const int height = PictureLoader::RasterSize(rect.height);
        // emplace tells whether the key is new, so a picture drawn repeatedly at one raster size
        // is requested once.
        if (seen_.emplace(PictureLoader::Key(sprite, width, height), true).second)
            requests.push_back({sprite, width, height});
    }
    void DrawText(std::string_view, Vec2, float, bool, const Color&, float, const Color&,
                  const Rect&) override {}

    std::vector<Request> requests;

private:
    std::map<std::string, bool> seen_;
};

}  // namespace

PictureLoader::~PictureLoader() {
    // Joins the worker first, so that the surfaces of its batch are freed below as well.
    FinishAhead();
    for (auto& [key, decoded] : decoded_)
        SDL_FreeSurface(decoded.surface);
}

int PictureLoader::RasterSize(float drawn) {
    // A drawn size of 100 is 6.25 steps, rounded up to 7, which gives 112; 3 gives 16, and 10000
    // is capped at 8192.
    const float steps = std::ceil(std::min(drawn, MAX_RASTER_SIZE) / SVG_SIZE_STEP);
    return std::max(SVG_SIZE_STEP, static_cast<int>(steps) * SVG_SIZE_STEP);
}

std::string PictureLoader::Key(const Sprite& sprite, int width, int height) {
    // Other formats are decoded at their native size, so one entry serves every drawn size.
    if (sprite.file.extension() != ".svg")
        return sprite.file.string();
    return sprite.file.string() + "@" + std::to_string(width) + "x" + std::to_string(height);
}

void PictureLoader::DecodeAhead(const PaintRecording& frame) {
    // Merging the previous batch first lets the check below see its pictures and leaves ahead_
    // free for the new one.
    FinishAhead();
    PictureCollector collector;
    frame.Replay(collector);
    std::erase_if(collector.requests, [this](const Request& request) {
        return decoded_.contains(Key(request.sprite, request.width, request.height));
    });
    if (collector.requests.empty())
        return;
    ahead_ = std::async(std::launch::async, [requests = std::move(collector.requests)] {
        Batch batch;
        for (const auto& request : requests)
            batch[Key(request.sprite, request.width, request.height)] =
                Decode(request.sprite, request.width, request.height);
        // The thread is not one of SDL's: SDL's own memory for it (the error text) goes with it.
        SDL_TLSCleanup();
        return batch;
    });
}

PictureLoader::Decoded PictureLoader::Take(const Sprite& sprite, int width, int height) {
    // Waits for the whole batch, even when the picture wanted is already done.
    FinishAhead();
    auto found = decoded_.find(Key(sprite, width, height));
    if (found == decoded_.end())
        return Decode(sprite, width, height);
    // The entry is removed, so the surface now belongs to the caller and a second Take decodes
    // afresh.
    Decoded decoded = std::move(found->second);
    decoded_.erase(found);
    return decoded;
}

void PictureLoader::Keep(const Sprite& sprite, int width, int height, SDL_Surface* surface) {
    Decoded& kept = decoded_[Key(sprite, width, height)];
    // The loader takes over the new surface and frees the one it held under this key.
    SDL_FreeSurface(kept.surface);
    kept = {surface, {}};
}

void PictureLoader::FinishAhead() {
    // get() blocks until the worker is done and leaves the future invalid, so calling this again
    // does nothing.
    if (ahead_.valid())
        decoded_.merge(ahead_.get());
}

// SDL keeps its error text per thread: it is read where the decoding failed.
PictureLoader::Decoded PictureLoader::Decode(const Sprite& sprite, int width, int height) {
    SDL_Surface* surface = nullptr;
    if (sprite.file.extension() == ".svg") {
        if (SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, width, height);
            // The SVG loader leaves the stream open, so it is closed here whether or not decoding
            // worked.
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(sprite.file.c_str());
    }
    return {surface, surface ? std::string() : std::string(IMG_GetError())};
}

}  // namespace korv::engine::sdl
