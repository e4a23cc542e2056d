#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Painter.h"
#include "engine/sdl/PictureLoader.h"
#include "engine/sdl/TtfFonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace korv::engine::sdl {

/// Draws the frame with an SDL renderer. Pictures come from the loader on first use, decoded at
/// the size they are drawn, and rendered texts are kept while they are used; what has not been
/// drawn for a while is freed.
class SdlPainter : public Painter {
public:
    static constexpr int UNUSED_FRAMES_KEPT = 120;

    /// A painter soon replaced by another renderer's hands the pictures it took back to the
    /// loader, so that its successor does not decode them again.
    SdlPainter(SDL_Renderer* renderer, TtfFonts& fonts, PictureLoader& pictures,
               bool handsBackPictures = false)
        : renderer_(renderer), fonts_(fonts), pictures_(pictures), handsBackPictures_(handsBackPictures) {}
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void FillRect(const Rect& rect, const Color& color, const Rect& clip) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint, bool flipX,
                    const Rect& clip) override;
    void DrawText(std::string_view utf8, Vec2 origin, float pixelSize, bool bold, const Color& color,
                  float outlinePixels, const Color& outlineColor, const Rect& clip) override;
    /// Frees what was not drawn lately; once a frame after drawing.
    void EndFrame();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    Cached* SpriteTexture(const Sprite& sprite, int width, int height);
    Cached* TextTexture(std::string_view utf8, int pixelSize, bool bold, int outline);
    void SetClip(const Rect& clip);

    SDL_Renderer* renderer_;
    TtfFonts& fonts_;
    PictureLoader& pictures_;
    bool handsBackPictures_;
    std::unordered_map<std::string, Cached> textures_;
    std::unordered_map<std::string, bool> failed_;  // pictures that cannot load, logged once
    std::uint64_t frame_ = 0;
};

}  // namespace korv::engine::sdl
