#include "engine/Canvas.h"

#include <cmath>

namespace korv::engine {

void Canvas::Describe(TypeBuilder& type) {
    type.Property("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight)
        .Property("sortingOrder", &Canvas::SetSortingOrder)
        .Property("referenceResolution", &Canvas::SetReferenceResolution)
        .Property("modal", &Canvas::SetModal);
}

float Canvas::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // Mixed on a log scale, so that a screen twice as wide and half as high keeps its scale at 0.5.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace korv::engine
