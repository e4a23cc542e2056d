#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "screens/menus/EndGameWinCanvas.h"

namespace korv::screens::menus {

/// The lose screen: shows the end-of-game text that the game manager prepared.
class EndGameLoseCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EndGameLoseCanvas";

protected:
    void Start() override { EndGameWinCanvas::ShowDescription(Owner()); }
};

}  // namespace korv::screens::menus
