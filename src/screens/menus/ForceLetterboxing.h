#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Geometry.h"

namespace korv::screens::menus {

/// Keeps the whole target width in view on a screen narrower than the target aspect. Without a
/// camera the canvas does it: it then follows the width, which shows the full target width
/// with room above and below, as a wider view would.
class ForceLetterboxing : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ForceLetterboxing";
    static void Describe(engine::TypeBuilder& type);

    /// (screen aspect) / (target aspect).
    static float Ratio(engine::Vec2 screen, float targetWidth, float targetHeight);

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    float targetWidth = 16;
    float targetHeight = 9;
};

}  // namespace korv::screens::menus
