#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// A brief fade over the main game (the end of day plays it between days).
class FadingPanelCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "FadingPanelCanvas";
    static constexpr const char* PLAY = "Play";
    static void Describe(engine::TypeBuilder& type);

    void Activate();
};

}  // namespace korv::screens::menus
