#pragma once

#include <string_view>

#include "engine/Component.h"

namespace korv::sim {

/// Makes the scroll bar on its object scroll by itself from the top to the bottom.
class TestAutoScrollbar : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TestAutoScrollbar";

    /// Scroll-bar units per second: the top to the bottom in two seconds.
    static constexpr float SCROLL_VELOCITY = 0.5f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace korv::sim
