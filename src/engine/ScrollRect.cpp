/*
 * Keeps the scroll state as two positions from 0 to 1 and turns them into a content offset by
 * multiplying with the excess, the part of the content that does not fit the view. Drag and wheel
 * input goes the other way, divided by the excess. Setters, input and the scroll bar's listener
 * all end in Place, which moves the content and updates the bar. LateUpdate places again each
 * time, so changed sizes are followed.
 */
#include "engine/ScrollRect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Text.h"

namespace korv::engine {

void ScrollRect::Describe(TypeBuilder& type) {
    type.Property("content", &ScrollRect::content_)
        .Property("viewport", &ScrollRect::viewport_)
        .Property("verticalScrollbar", &ScrollRect::scrollbar_)
        .Property("vertical", &ScrollRect::canVertical_)
        .Property("horizontal", &ScrollRect::canHorizontal_)
        .Property("fitContentToText", &ScrollRect::fitContentToText_)
        .Property("scrollSensitivity", &ScrollRect::sensitivity_);
}

void ScrollRect::Awake() {
    if (!viewport_)
        viewport_ = &Owner();
    if (GameObject* content = content_.Get()) {
        Transform& t = content->GetTransform();
        // Place writes offsets from the top left corner, which holds only with these anchors and
        // this pivot.
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    }
    if (Scrollbar* bar = scrollbar_.Get())
        bar->OnValueChanged().AddListener([this](const Argument& value) {
            if (auto* v = std::get_if<float>(&value))
                SetVerticalNormalizedPosition(*v);
        });
    Place();
}

void ScrollRect::LateUpdate() {
    // The height must be fitted first, because Place derives the excess from it.
    FitContent();
    Place();
}

void ScrollRect::FitContent() {
    GameObject* content = content_.Get();
    if (!fitContentToText_ || !content)
        return;
    if (auto* text = content->GetComponent<Text>()) {
        Transform& t = content->GetTransform();
        t.size.y = text->PreferredHeight(GetEngine().Metrics(), t.size.x);
    }
}

// The viewport's screen size is divided by its scale to compare with the content's unscaled size:
// 600 pixels at scale 2 are 300 units, so content 500 high has an excess of 200. It is zero when
// the content fits or either object is missing.
Vec2 ScrollRect::Excess() const {
    GameObject* content = content_.Get();
    GameObject* viewport = viewport_.Get();
    if (!content || !viewport)
        return {};
    const Transform& v = viewport->GetTransform();
    Vec2 view{v.screenRect.width / v.screenScale.x, v.screenRect.height / v.screenScale.y};
    Vec2 size = content->GetTransform().size;
    return {std::max(0.f, size.x - view.x), std::max(0.f, size.y - view.y)};
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    vertical_ = std::clamp(position, 0.f, 1.f);
    Place();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    horizontal_ = std::clamp(position, 0.f, 1.f);
    Place();
}

// The content follows the pointer: with an excess of 200, 40 pixels down at scale 2 are 20 units
// and raise the vertical position by 0.1. The horizontal sign is reversed because 0 is the left
// end. Testing the excess first avoids a division by zero.
void ScrollRect::OnDrag(Vec2, Vec2 delta) {
    Vec2 excess = Excess();
    Vec2 scale = Owner().GetTransform().screenScale;
    if (canVertical_ && excess.y > 0)
        SetVerticalNormalizedPosition(vertical_ + delta.y / scale.y / excess.y);
    if (canHorizontal_ && excess.x > 0)
        SetHorizontalNormalizedPosition(horizontal_ - delta.x / scale.x / excess.x);
}

// Positive steps go towards the top; at sensitivity 40 and an excess of 200, one step moves the
// position by 0.2.
void ScrollRect::OnScroll(float steps) {
    Vec2 excess = Excess();
    if (canVertical_ && excess.y > 0)
        SetVerticalNormalizedPosition(vertical_ + steps * sensitivity_ / excess.y);
}

void ScrollRect::Place() {
    GameObject* content = content_.Get();
    if (!content)
        return;
    Vec2 excess = Excess();
    Transform& t = content->GetTransform();
    // With an excess of 200, vertical position 1 gives offset 0 and position 0 gives -200.
    t.position = {-horizontal_ * excess.x, -(1 - vertical_) * excess.y};
    if (Scrollbar* bar = scrollbar_.Get()) {
        float contentHeight = t.size.y;
        // The handle's size is the visible share: height 500 with an excess of 200 gives 0.6.
        // Empty content gives a full handle.
        bar->SetSize(contentHeight > 0 ? std::min(1.f, (contentHeight - excess.y) / contentHeight) : 1.f);
        bar->SetValueWithoutNotify(vertical_);
    }
}

}  // namespace korv::engine
