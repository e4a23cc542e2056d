#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The end screens' way back to the main menu.
class EndGameMenu : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EndGameMenu";
    static void Describe(engine::TypeBuilder& type);

    void MainMenuButton();
    void GameStatsButton() {}
};

}  // namespace korv::screens::menus
