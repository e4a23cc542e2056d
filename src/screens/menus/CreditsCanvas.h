#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The credits scene's button back to the main menu.
class CreditsCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CreditsCanvas";
    static void Describe(engine::TypeBuilder& type);

    void GoToMenuButton();
};

}  // namespace korv::screens::menus
