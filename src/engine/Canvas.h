#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace korv::engine {

/// The root of a screen's UI. Its units are those of the reference resolution (1920x1080); the
/// scale to the real screen follows the width, the height or a mix of both (`matchWidthOrHeight`
/// 0 is width, 1 is height). Canvases draw in order of `sortingOrder`, then of creation.
class Canvas : public Component {
public:
    static constexpr std::string_view TYPE_NAME = "Canvas";
    static constexpr Vec2 REFERENCE_RESOLUTION{1920, 1080};
    static void Describe(TypeBuilder& type);

    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Vec2 ReferenceResolution() const { return reference_; }
    /// A window's canvas: it stands over the scene, and its first child blocks what lies under it.
    bool Modal() const { return modal_; }
    void SetModal(bool modal) { modal_ = modal; }
    void SetReferenceResolution(Vec2 reference) { reference_ = reference; }

    /// Screen pixels per canvas unit.
    float ScaleFactor(Vec2 screen) const { return ScaleFactor(screen, reference_, match_); }
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);

private:
    Vec2 reference_ = REFERENCE_RESOLUTION;
    float match_ = 0;
    int sortingOrder_ = 0;
    bool modal_ = false;
};

}  // namespace korv::engine
