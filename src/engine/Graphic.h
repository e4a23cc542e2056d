#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace korv::engine {

/// Base of what draws on a canvas (Image, Text): a colour and whether the pointer hits it.
/// Animators tween its colour and alpha.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder& type);

    const Color& GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool hit) { raycastTarget_ = hit; }

private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace korv::engine
