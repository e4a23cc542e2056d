#pragma once

#include "engine/Geometry.h"

namespace korv::engine {

/// Where an object sits inside its parent's rectangle, the one transform of every object.
/// Anchors are fractions of the parent's rectangle (0,0 top left, 1,1 bottom right); with both
/// anchors equal the object has `size`, otherwise it stretches between them and `size` is added.
/// `position` moves the pivot away from the anchors' reference point; `scale` scales the object
/// and its children about the pivot.
struct Transform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec2 scale{1, 1};

    /// The object's rectangle in screen pixels, as last laid out (before the frame was drawn).
    Rect screenRect;
    /// The product of the scales from the canvas down, screen pixels per local unit.
    Vec2 screenScale{1, 1};
};

}  // namespace korv::engine
