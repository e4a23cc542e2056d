#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace korv::engine::sdl {

/// DejaVu Sans, regular and bold, opened once per pixel size; measures text for layout.
class TtfFonts : public FontMetrics {
public:
    static constexpr const char* REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// Raises std::runtime_error when SDL_ttf or the font cannot start.
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    /// The font at this pixel size (at least 1); null if it cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold);

    float Width(std::string_view utf8, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.2f; }

private:
    // Measuring does not change what a caller sees; the cache is an implementation detail.
    mutable std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    TTF_Font* Open(int pixelSize, bool bold) const;
};

}  // namespace korv::engine::sdl
