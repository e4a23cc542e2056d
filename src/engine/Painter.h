#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace korv::engine {

/// What a backend draws with; every call is clipped to `clip` (screen pixels).
class Painter {
public:
    virtual ~Painter() = default;
    virtual void FillRect(const Rect& rect, const Color& color, const Rect& clip) = 0;
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint, bool flipX,
                            const Rect& clip) = 0;
    /// One run of text with its top-left corner at `origin`, `pixelSize` high.
    virtual void DrawText(std::string_view utf8, Vec2 origin, float pixelSize, bool bold, const Color& color,
                          float outlinePixels, const Color& outlineColor, const Rect& clip) = 0;
};

}  // namespace korv::engine
