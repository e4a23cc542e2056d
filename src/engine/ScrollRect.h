#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PointerTarget.h"
#include "engine/Scrollbar.h"

namespace korv::engine {

/// A view on content taller (or wider) than its viewport: the wheel and dragging move the
/// content, and a vertical scroll bar follows and leads. The viewport clips with a RectMask.
/// The content is kept anchored at the viewport's top left; with `fitContentToText` its height
/// follows the text on it. Positions run from 1 at the top
/// (0 at the left) to 0 at the bottom (1 at the right).
class ScrollRect : public Component, public PointerTarget {
public:
    static constexpr std::string_view TYPE_NAME = "ScrollRect";
    static void Describe(TypeBuilder& type);

    float VerticalNormalizedPosition() const { return vertical_; }
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const { return horizontal_; }
    void SetHorizontalNormalizedPosition(float position);

    bool TakesDrag() const override { return IsActiveAndEnabled(); }
    bool TakesScroll() const override { return IsActiveAndEnabled(); }
    void OnDrag(Vec2 screen, Vec2 delta) override;
    void OnScroll(float steps) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Vec2 Excess() const;
    void FitContent();
    void Place();

    Handle<GameObject> content_;
    Handle<GameObject> viewport_;
    Handle<Scrollbar> scrollbar_;
    bool canVertical_ = true;
    bool canHorizontal_ = false;
    /// The content grows or shrinks to the preferred height of its text.
    bool fitContentToText_ = false;
    float sensitivity_ = 40;
    float vertical_ = 1;
    float horizontal_ = 0;
};

}  // namespace korv::engine
