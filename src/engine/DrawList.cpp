/*
 * Flattens the active scene into draw items, back to front, and serves painting and hit testing
 * from them. Build puts the roots in order, then Visit descends each tree, writes screen
 * rectangles and scales into the transforms and appends graphics, parents before children. Paint
 * walks the list forward and Raycast backward, so what is drawn last is hit first. Items keep raw
 * pointers, so the list must be rebuilt before use once an object in it is gone.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectMask.h"
#include "engine/SceneGraph.h"

namespace korv::engine {

void DrawList::Build(SceneGraph& scene, Vec2 screen, const FontMetrics& metrics) {
    items_.clear();
    generation_ = scene.Generation();
    const std::vector<Root>& roots = RootsInOrder(scene);
    Rect screenRect{0, 0, screen.x, screen.y};
    for (const Root& root : roots) {
        // A root without a canvas is laid out like a canvas that follows the width.
        Canvas* canvas = root.canvas;
        float factor = canvas ? canvas->ScaleFactor(screen)
                              : Canvas::ScaleFactor(screen, Canvas::REFERENCE_RESOLUTION, 0);
        Transform& t = root.object->GetTransform();
        if (canvas) {
            // A canvas covers the screen whatever its rect says.
            t.screenRect = screenRect;
            t.screenScale = {factor, factor};
            for (Graphic* g : root.object->Graphics())
                if (g->IsActiveAndEnabled())
                    items_.emplace_back(g, root.object, screenRect, t.screenScale, screenRect, false, false);
            for (std::size_t i = 0; i < root.object->Children().size(); ++i)
                Visit(*root.object->Children()[i], screenRect, t.screenScale, screenRect, metrics);
        } else {
            Visit(*root.object, screenRect, {factor, factor}, screenRect, metrics);
        }
    }
}

const std::vector<DrawList::Root>& DrawList::RootsInOrder(SceneGraph& scene) {
    bool reorder = false;
    // The list of roots is remade only when the scene's change counter has moved; sorting orders
    // are compared on each call.
    if (rootsChanges_ != scene.Changes()) {
        rootsChanges_ = scene.Changes();
        roots_.clear();
        for (const auto& root : scene.Roots())
            if (root->ActiveSelf())
                roots_.push_back({root.get(), root->GetComponent<Canvas>(), 0});
        reorder = true;
    }
    for (Root& root : roots_) {
        int order = root.canvas ? root.canvas->SortingOrder() : 0;
        reorder |= order != root.order;
        root.order = order;
    }
    if (reorder) {
        // Sorting starts from a copy in scene order, so roots of equal order keep that order
        // whatever earlier sorts did.
        sortedRoots_ = roots_;
        std::stable_sort(sortedRoots_.begin(), sortedRoots_.end(),
                         [](const Root& a, const Root& b) { return a.order < b.order; });
    }
    return sortedRoots_;
}

void DrawList::Visit(GameObject& object, const Rect& parentRect, Vec2 parentScale, Rect clip,
                     const FontMetrics& metrics) {
    if (!object.ActiveSelf())
        return;
    Transform& t = object.GetTransform();
    // Pixels divided by scale give layout units. Take a parent of 400x300 at (0, 0) with scale 2:
    // parentSize is 200x150. With anchors and pivot at 0.5, position (10, 0), size 80x40 and scale
    // 1, the pivot is at (110, 75), on screen (220, 150), and the rectangle is 160x80 from (140,
    // 110).
    Vec2 parentSize{parentRect.width / parentScale.x, parentRect.height / parentScale.y};
    Vec2 anchorMin = parentSize * t.anchorMin, anchorMax = parentSize * t.anchorMax;
    // The size adds to the anchor span: with anchors at 0 and 1, a size of 0 fills the parent and
    // -20 stays 20 units smaller.
    Vec2 size = anchorMax - anchorMin + t.size;
    Vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * t.pivot + t.position;
    Vec2 scale = parentScale * t.scale;
    Vec2 pivotOnScreen{parentRect.x + pivotAt.x * parentScale.x, parentRect.y + pivotAt.y * parentScale.y};
    float width = size.x * std::fabs(scale.x), height = size.y * std::fabs(scale.y);
    Rect rect{pivotOnScreen.x - t.pivot.x * width, pivotOnScreen.y - t.pivot.y * height, width, height};
    t.screenRect = rect;
    t.screenScale = {std::fabs(scale.x), std::fabs(scale.y)};
    bool flip = scale.x < 0;
    // Comes before the mask narrows clip, so a mask cuts the children but not the object's own
    // graphics.
    for (Graphic* g : object.Graphics()) {
        if (g->IsActiveAndEnabled()) {
            g->Prepare(metrics, size);
            // Built in place: a copy of a stack temporary stalls on its freshly written flags.
            items_.emplace_back(g, &object, rect, t.screenScale, clip, flip);
        }
    }
    // A mask being destroyed no longer clips.
    if (object.HasMask() && object.GetComponent<RectMask>())
        clip = clip.Intersect(rect);
    // Children are laid out in the parent's unsigned rectangle; a mirror only flips pictures.
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        Visit(*object.Children()[i], rect, t.screenScale, clip, metrics);
}

GameObject* DrawList::Raycast(Vec2 point) const {
    // The clip must contain the point too, or a part hidden by a mask would still take the hit.
    // Activity is asked again because the object may have been switched off since Build.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->hit && it->graphic->RaycastTarget() && it->rect.Contains(point) && it->clip.Contains(point) &&
            it->owner->ActiveInHierarchy())
            return it->owner;
    return nullptr;
}

void DrawList::Paint(Painter& painter) const {
    for (const DrawItem& item : items_)
        if (!item.clip.Empty())
            item.graphic->Paint(painter, item);
}

}  // namespace korv::engine
