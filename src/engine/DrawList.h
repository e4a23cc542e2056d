#pragma once

#include <cstdint>
#include <vector>

#include "engine/Graphic.h"

namespace korv::engine {

class Canvas;
class FontMetrics;
class Painter;
class SceneGraph;

/// The frame's layout: every active object's screen rectangle, and every graphic in the order
/// it is drawn (canvases by sorting order, then each tree depth first). The event system hits
/// the pointer against the same order, so what is drawn on top is what is hit.
class DrawList {
public:
    void Build(SceneGraph& scene, Vec2 screen, const FontMetrics& metrics);
    const std::vector<DrawItem>& Items() const { return items_; }
    /// The object of the topmost graphic under the point that takes hits; null for none.
    GameObject* Raycast(Vec2 screenPoint) const;
    void Paint(Painter& painter) const;
    /// The scene's destruction count when the list was built.
    std::uint64_t Generation() const { return generation_; }

private:
    struct Root {
        GameObject* object;
        Canvas* canvas;
        int order;
    };

    const std::vector<Root>& RootsInOrder(SceneGraph& scene);
    void Visit(GameObject& object, const Rect& parentRect, Vec2 parentScale, Rect clip,
               const FontMetrics& metrics);

    std::vector<DrawItem> items_;
    // The active roots in the scene's order and sorted by canvas order; kept while the tree does
    // not change, sorted again when a canvas's order moves.
    std::vector<Root> roots_;
    std::vector<Root> sortedRoots_;
    std::uint64_t rootsChanges_ = ~std::uint64_t{0};
    std::uint64_t generation_ = ~std::uint64_t{0};
};

}  // namespace korv::engine
