#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Geometry.h"

namespace korv::screens::menus {

/// The canvas scaling rule: a screen wider than 16:9 matches the height, any other the width.
/// The desktop window can be resized, so the rule is applied again whenever the size changes.
class CanvasResolutionRegulator : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CanvasResolutionRegulator";

    /// 1 (match height) above the default aspect ratio, else 0 (match width).
    static float MatchFor(engine::Vec2 screen);

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    engine::Vec2 applied{-1, -1};
};

}  // namespace korv::screens::menus
