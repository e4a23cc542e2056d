/*
 * Encodes raw RGBA pixels as PNG bytes in memory. Encode wraps the pixels in an SDL surface and
 * has SDL_image write through a custom stream whose callback appends to a local string, so no file
 * is involved.
 */
#include "engine/PngEncoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace korv::engine {

namespace {

// Returning the full `count` tells SDL that every item was written; a smaller number would mean a
// failed write.
size_t AppendToString(SDL_RWops* context, const void* bytes, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(context->hidden.unknown.data1);
    out->append(static_cast<const char*>(bytes), size * count);
    return count;
}

Sint64 NoSize(SDL_RWops*) {
    return -1;
}

Sint64 NoSeek(SDL_RWops*, Sint64, int) {
    return -1;
}

size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

int FreeStream(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

std::string PngEncoder::Encode(const CapturedImage& image) {
    // Four bytes per pixel with no row padding: 3 by 2 pixels need 24 bytes. The cast makes the
    // product size_t instead of int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::runtime_error("no pixels to encode");
    // The encoder only reads the pixels, through a surface that borrows them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(std::string("no surface for the pixels: ") + SDL_GetError());
    std::string bytes;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("no output stream: ") + SDL_GetError());
    }
    // SDL_AllocRW leaves the functions unset: every one is given.
    out->type = SDL_RWOPS_UNKNOWN;
    out->size = &NoSize;
    out->seek = &NoSeek;
    out->read = &NoRead;
    out->write = &AppendToString;
    out->close = &FreeStream;
    out->hidden.unknown.data1 = &bytes;
    // The 1 gives the stream away: the call closes it through FreeStream, so `out` must not be
    // used afterwards.
    const bool saved = IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    if (!saved || bytes.empty())
        throw std::runtime_error(std::string("the PNG cannot be made: ") + SDL_GetError());
    return bytes;
}

}  // namespace korv::engine
