/*
 * Records two sprites into a frame, has the loader decode them ahead, then takes the surfaces back
 * and checks their sizes. The recording has to be filled before DecodeAhead reads it. Each surface
 * taken belongs to the caller, so a helper frees it and compares sizes alone.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/PaintRecording.h"
#include "engine/sdl/PictureLoader.h"

namespace korv::engine::sdl {
namespace {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Frees what it took and keeps only its size.
Size Taken(PictureLoader& loader, const Sprite& sprite, int width, int height, std::string* error = nullptr) {
    PictureLoader::Decoded decoded = loader.Take(sprite, width, height);
    if (error)
        *error = decoded.error;
    // A failed decode has no surface and comes back as 0 x 0; the error text is copied out before
    // this return.
    if (!decoded.surface)
        return {};
    // The size has to be read before the surface is freed.
    Size size{decoded.surface->w, decoded.surface->h};
    SDL_FreeSurface(decoded.surface);
    return size;
}

}  // namespace

TEST(PictureLoaderTest, APictureDecodedAheadIsTheOneThePainterAsksForAtItsDrawnSize) {
    korv::test::TempFolder folder;
    std::ofstream(folder / "badge.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 28 12"><rect width="28" height="12" fill="#c83cc8"/></svg>)";
    const Sprite badge{"badge", folder / "badge.svg", {28, 12}};
    const Sprite missing{"missing", folder / "missing.svg", {20, 10}};
    PaintRecording frame;
    frame.DrawSprite(badge, {0, 0, 100.5f, 40}, {}, false, {0, 0, 800, 600});
    frame.DrawSprite(missing, {0, 0, 32, 32}, {}, false, {0, 0, 800, 600});
    PictureLoader loader;
    loader.DecodeAhead(frame);

    // 100.5 becomes 112 and 40 becomes 48, the next multiples of 16. Take is asked for these
    // rounded sizes, not the drawn ones.
    const int width = PictureLoader::RasterSize(100.5f), height = PictureLoader::RasterSize(40);
    EXPECT_EQ((Size{width, height}), (Size{112, 48})) << "rasterised in steps, never smaller";
    EXPECT_EQ(Taken(loader, badge, width, height), (Size{width, height}));
    EXPECT_EQ(Taken(loader, badge, 56, 24), (Size{56, 24})) << "another size is decoded at that size";
    EXPECT_EQ(Taken(loader, badge, width, height), (Size{width, height})) << "taken twice, decoded again";
    std::string error;
    EXPECT_EQ(Taken(loader, missing, 32, 32, &error), Size{});
    EXPECT_FALSE(error.empty()) << "the reason comes from the loader's own thread";
}

}  // namespace korv::engine::sdl
