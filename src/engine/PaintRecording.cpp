/*
 * Keeps drawing calls as values and plays them back. The three overrides append to one list, and
 * Replay hands it to another painter in the same order, so later calls still cover earlier ones.
 * Calls pile up until Clear.
 */
#include "engine/PaintRecording.h"

namespace korv::engine {

void PaintRecording::FillRect(const Rect& rect, const Color& color, const Rect& clip) {
    // Fields a kind does not use keep their defaults, so they never make two calls of that kind
    // differ.
    calls_.push_back({.kind = Kind::Fill, .rect = rect, .color = color, .clip = clip});
}

void PaintRecording::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint, bool flipX,
                                const Rect& clip) {
    calls_.push_back(
        {.kind = Kind::Sprite, .rect = rect, .color = tint, .clip = clip, .sprite = sprite, .flag = flipX});
}

void PaintRecording::DrawText(std::string_view utf8, Vec2 origin, float pixelSize, bool bold,
                              const Color& color, float outlinePixels, const Color& outlineColor,
                              const Rect& clip) {
    // The text is copied because the view may not outlive this call; the origin sits in a
    // rectangle of no size.
    calls_.push_back({.kind = Kind::Text,
                      .rect = {origin.x, origin.y, 0, 0},
                      .color = color,
                      .clip = clip,
                      .flag = bold,
                      .text = std::string(utf8),
                      .size = pixelSize,
                      .outline = outlinePixels,
                      .outlineColor = outlineColor});
}

// `painter` must not be this recording: appending while the loop runs would invalidate its
// iterators.
void PaintRecording::Replay(Painter& painter) const {
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Kind::Fill:
                painter.FillRect(call.rect, call.color, call.clip);
                break;
            case Kind::Sprite:
                painter.DrawSprite(call.sprite, call.rect, call.color, call.flag, call.clip);
                break;
            case Kind::Text:
                painter.DrawText(call.text, {call.rect.x, call.rect.y}, call.size, call.flag, call.color,
                                 call.outline, call.outlineColor, call.clip);
                break;
        }
    }
}

}  // namespace korv::engine
