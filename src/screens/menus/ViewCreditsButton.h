#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// Opens the credits behind the fader.
class ViewCreditsButton : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ViewCreditsButton";
    static void Describe(engine::TypeBuilder& type);

    void ViewCredits();
};

}  // namespace korv::screens::menus
