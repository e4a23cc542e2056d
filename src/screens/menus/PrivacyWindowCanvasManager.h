#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The consent window: the player's first answer is stored; in the preliminary scene the main
/// menu follows, elsewhere (opened from the options) the window goes.
class PrivacyWindowCanvasManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "PrivacyWindowCanvasManager";
    static void Describe(engine::TypeBuilder& type);

    void ConsentButton(bool consentValue);

private:
    bool isButtonPressed = false;
};

}  // namespace korv::screens::menus
