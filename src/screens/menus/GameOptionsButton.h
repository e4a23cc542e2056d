#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The button that opens the options window.
class GameOptionsButton : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GameOptionsButton";
    static void Describe(engine::TypeBuilder& type);

    void OpenOptionsWindow();

private:
    std::string optionsWindow;
};

}  // namespace korv::screens::menus
