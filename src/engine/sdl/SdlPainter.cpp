/*
 * Draws rectangles, pictures and texts with an SDL renderer, keeping pictures and texts as
 * textures in one map under a string key. A draw call looks its texture up or makes it, stamps it
 * with the current frame number, then sets clip and colour and copies it. EndFrame advances that
 * number and frees textures whose stamp is too old. The textures belong to the renderer, so the
 * painter must be destroyed before it.
 */
#include "engine/sdl/SdlPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/EngineLog.h"

namespace korv::engine::sdl {

namespace {

// Converting a float outside the range of int is undefined, and 1e9 still fits. The clamp lets
// not-a-number through, so callers check Finite first.
int WholePixels(float v) {
    return static_cast<int>(std::clamp(v, -1e9f, 1e9f));
}

// A rectangle whose layout came out not-a-number (a zero-sized parent scaled, say) has no pixels;
// converting it to whole pixels would be undefined.
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

SDL_FRect ToSdl(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

}  // namespace

SdlPainter::~SdlPainter() {
    for (auto& [key, cached] : textures_)
        SDL_DestroyTexture(cached.texture);
}

void SdlPainter::SetClip(const Rect& clip) {
    // A clip that is not finite means no clipping. Otherwise position and size are rounded
    // separately: x 10.6 and width 5.2 give a clip that starts at 10 and is 6 wide.
    if (!Finite(clip)) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{WholePixels(std::floor(clip.x)), WholePixels(std::floor(clip.y)),
               WholePixels(std::ceil(clip.width)), WholePixels(std::ceil(clip.height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::FillRect(const Rect& rect, const Color& color, const Rect& clip) {
    if (color.a <= 0 || !Finite(rect))
        return;
    SetClip(clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.Byte(color.r), color.Byte(color.g), color.Byte(color.b),
                           color.Byte(color.a));
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

SdlPainter::Cached* SdlPainter::SpriteTexture(const Sprite& sprite, int width, int height) {
    std::string key = PictureLoader::Key(sprite, width, height);
    if (auto it = textures_.find(key); it != textures_.end())
        return &it->second;
    // A picture that failed is not tried again, which would cost a decode and a log line in every
    // frame.
    if (failed_.count(key))
        return nullptr;
    PictureLoader::Decoded decoded = pictures_.Take(sprite, width, height);
    SDL_Texture* texture =
        decoded.surface ? SDL_CreateTextureFromSurface(renderer_, decoded.surface) : nullptr;
    // The taken surface is this method's to release: it goes back to the loader or is freed, never
    // both.
    if (texture && handsBackPictures_)
        pictures_.Keep(sprite, width, height, decoded.surface);
    else if (decoded.surface)
        SDL_FreeSurface(decoded.surface);
    if (!texture) {
        failed_[key] = true;
        EngineLog::Error("The picture " + sprite.file.string() +
                         " cannot be drawn: " + (decoded.surface ? SDL_GetError() : decoded.error));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Cached cached{texture};
    SDL_QueryTexture(texture, nullptr, nullptr, &cached.width, &cached.height);
    // The pointer survives later insertions, until EndFrame erases the entry. lastUsed is still 0
    // here, so the caller has to stamp it, or EndFrame could free the texture right away.
    return &(textures_[key] = cached);
}

void SdlPainter::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint, bool flipX,
                            const Rect& clip) {
    if (tint.a <= 0 || rect.Empty() || !Finite(rect) || !Finite(clip))
        return;
    Cached* cached =
        SpriteTexture(sprite, PictureLoader::RasterSize(rect.width), PictureLoader::RasterSize(rect.height));
    if (!cached)
        return;
    cached->lastUsed = frame_;
    SetClip(clip);
    // Colour and alpha stay on the texture, which other draws of the same picture share, so they
    // are set every time.
    SDL_SetTextureColorMod(cached->texture, tint.Byte(tint.r), tint.Byte(tint.g), tint.Byte(tint.b));
    SDL_SetTextureAlphaMod(cached->texture, tint.Byte(tint.a));
    SDL_FRect r = ToSdl(rect);
    SDL_RenderCopyExF(renderer_, cached->texture, nullptr, &r, 0, nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

SdlPainter::Cached* SdlPainter::TextTexture(std::string_view utf8, int pixelSize, bool bold, int outline) {
    // Bold "Hi" at 16 pixels with an outline of 2 becomes "text:16b2:Hi"; the letter keeps the two
    // numbers apart.
    std::string key = "text:" + std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(outline) +
                      ":" + std::string(utf8);
    if (auto it = textures_.find(key); it != textures_.end())
        return &it->second;
    TTF_Font* font = fonts_.Font(pixelSize, bold);
    if (!font)
        return nullptr;
    TTF_SetFontOutline(font, outline);
    // Rendered white and coloured when drawn, so one texture serves every colour.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    // The font is shared with TtfFonts::Width, and an outline left on it would change the widths
    // measured for layout.
    TTF_SetFontOutline(font, 0);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Cached cached{texture};
    SDL_QueryTexture(texture, nullptr, nullptr, &cached.width, &cached.height);
    return &(textures_[key] = cached);
}

void SdlPainter::DrawText(std::string_view utf8, Vec2 origin, float pixelSize, bool bold, const Color& color,
                          float outlinePixels, const Color& outlineColor, const Rect& clip) {
    if (utf8.empty() || color.a <= 0)
        return;
    int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    SetClip(clip);
    auto draw = [&](Cached* cached, const Color& c, float offset) {
        if (!cached)
            return;
        cached->lastUsed = frame_;
        SDL_SetTextureColorMod(cached->texture, c.Byte(c.r), c.Byte(c.g), c.Byte(c.b));
        SDL_SetTextureAlphaMod(cached->texture, c.Byte(c.a));
        // An outlined texture is larger by the outline on every side. With an outline of 2, text
        // at (100, 50) has its outline drawn from (98, 48), so that the letters coincide.
        SDL_FRect r{origin.x - offset, origin.y - offset, static_cast<float>(cached->width),
                    static_cast<float>(cached->height)};
        SDL_RenderCopyF(renderer_, cached->texture, nullptr, &r);
    };
    int outline = static_cast<int>(std::lround(outlinePixels));
    if (outline > 0) {
        Color c = outlineColor;
        // The outline fades with its text: 0.5 on a text of 0.5 gives 0.25.
        c.a *= color.a;
        draw(TextTexture(utf8, size, bold, outline), c, static_cast<float>(outline));
    }
    draw(TextTexture(utf8, size, bold, 0), color, 0);
}

// A texture stamped 10 is kept while frame_ is at most 130 and freed at 131. Only painted frames
// count, since the backend does not call this for an unchanged one.
void SdlPainter::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > UNUSED_FRAMES_KEPT) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace korv::engine::sdl
