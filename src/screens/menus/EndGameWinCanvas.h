#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The win screen: shows the end-of-game text that the game manager prepared.
class EndGameWinCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EndGameWinCanvas";
    static constexpr const char* DESCRIPTION_PATH = "Description";

    /// Writes the end-of-game text on the "Description" child of the owner.
    static void ShowDescription(engine::GameObject& owner);

protected:
    void Start() override { ShowDescription(Owner()); }
};

}  // namespace korv::screens::menus
