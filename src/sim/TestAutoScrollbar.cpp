/*
 * Sets the scroll bar to 1 at start and lowers it each frame until it reaches 0; without a scroll
 * bar nothing happens.
 */
#include "sim/TestAutoScrollbar.h"

#include <algorithm>

#include "engine/FrameTime.h"
#include "engine/GameObject.h"
#include "engine/Scrollbar.h"

namespace korv::sim {

void TestAutoScrollbar::Start() {
    if (auto* scrollbar = GetComponent<engine::Scrollbar>())
        scrollbar->SetValue(1);
}

void TestAutoScrollbar::Update() {
    auto* scrollbar = GetComponent<engine::Scrollbar>();
    if (!scrollbar || scrollbar->Value() <= 0)
        return;
    // A frame of 0.02 seconds takes off 0.01; the clamp makes the last step end at exactly 0.
    scrollbar->SetValue(std::max(0.0f, scrollbar->Value() - SCROLL_VELOCITY * Time().DeltaTime()));
}

}  // namespace korv::sim
