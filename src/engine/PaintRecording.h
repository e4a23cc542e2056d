#pragma once

#include <string>
#include <vector>

#include "engine/Painter.h"

namespace korv::engine {

/// What one frame asked a painter to draw, kept so that the next frame can tell whether it would
/// draw anything different: a window whose frame did not change is not painted again.
class PaintRecording : public Painter {
public:
    void FillRect(const Rect& rect, const Color& color, const Rect& clip) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& tint, bool flipX,
                    const Rect& clip) override;
    void DrawText(std::string_view utf8, Vec2 origin, float pixelSize, bool bold, const Color& color,
                  float outlinePixels, const Color& outlineColor, const Rect& clip) override;

    void Clear() { calls_.clear(); }
    /// Draws every recorded call, in order, with `painter`.
    void Replay(Painter& painter) const;
    friend bool operator==(const PaintRecording& a, const PaintRecording& b) { return a.calls_ == b.calls_; }

private:
    enum class Kind { Fill, Sprite, Text };
    struct Call {
        Kind kind = Kind::Fill;
        Rect rect{};
        Color color{};
        Rect clip{};
        Sprite sprite{};
        bool flag = false;  // a mirrored picture, bold text
        std::string text{};
        float size = 0;
        float outline = 0;
        Color outlineColor{};

        friend bool operator==(const Call& a, const Call& b) {
            return a.kind == b.kind && a.rect == b.rect && a.color == b.color && a.clip == b.clip &&
                   a.flag == b.flag && a.text == b.text && a.size == b.size && a.outline == b.outline &&
                   a.outlineColor == b.outlineColor && a.sprite.file == b.sprite.file &&
                   a.sprite.size == b.sprite.size;
        }
    };

    std::vector<Call> calls_;
};

}  // namespace korv::engine
