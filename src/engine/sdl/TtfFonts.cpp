/*
 * Opens fonts on demand, keeps them by pixel size and weight until destruction, and measures text
 * with the same fonts that the painter draws with.
 */
#include "engine/sdl/TtfFonts.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace korv::engine::sdl {

TtfFonts::TtfFonts() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    if (!Open(32, false))
        throw std::runtime_error(std::string("The font cannot be opened: ") + TTF_GetError());
}

TtfFonts::~TtfFonts() {
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TtfFonts::Open(int pixelSize, bool bold) const {
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    // A failed opening is not stored, so the next request tries again.
    TTF_Font* font = TTF_OpenFont(bold ? BOLD : REGULAR, pixelSize);
    if (font)
        fonts_[key] = font;
    return font;
}

TTF_Font* TtfFonts::Font(int pixelSize, bool bold) {
    return Open(pixelSize, bold);
}

float TtfFonts::Width(std::string_view utf8, float size, bool bold) const {
    TTF_Font* font = Open(static_cast<int>(std::lround(size)), bold);
    int width = 0, height = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0)
        return 0;
    // Fonts exist in whole sizes only, so the width is scaled back: at 15.5 the text is measured
    // at 16, and 160 becomes 155. The lower bound of 1 prevents a division by zero.
    return static_cast<float>(width) * size / std::max(1.f, std::round(size));
}

}  // namespace korv::engine::sdl
