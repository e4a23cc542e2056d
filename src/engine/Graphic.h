#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Geometry.h"

namespace korv::engine {

class FontMetrics;
class Painter;

/// Where a graphic was laid out this frame.
struct DrawItem {
    const class Graphic* graphic = nullptr;
    GameObject* owner = nullptr;
    Rect rect;         // screen pixels
    Vec2 scale{1, 1};  // screen pixels per local unit
    Rect clip;         // screen pixels; nothing outside is drawn or hit
    bool flipX = false;
    /// False for a canvas root's own graphic: it lies under the canvas's controls, never over them.
    bool hit = true;
};

/// Base of what draws on a canvas (Image, Text): a colour, a tint that buttons set for their
/// states, and whether the pointer hits it. Animators tween its colour and alpha.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder& type);

    const Color& GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    void SetTint(Color tint) { tint_ = tint; }
    /// A control chosen with the keyboard: its graphic wears a ring, as a tint alone can vanish
    /// on a picture of the same hue.
    bool Ringed() const { return ringed_; }
    void SetRinged(bool ringed) { ringed_ = ringed; }
    Color EffectiveColor() const { return color_ * tint_; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool hit) { raycastTarget_ = hit; }

    /// Called while the frame is laid out, with the graphic's size in its own units.
    virtual void Prepare(const FontMetrics&, Vec2 /*localSize*/) {}
    virtual void Paint(Painter&, const DrawItem&) const {}

private:
    Color color_;
    Color tint_;
    bool raycastTarget_ = true;
    bool ringed_ = false;
};

}  // namespace korv::engine
