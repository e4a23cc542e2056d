#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The information window of the main menu.
class DisclaimerWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "DisclaimerWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void RoadmapButton();
    void PrivacyButton();
    void XButton();
    void CloseByBackButton() { XButton(); }
};

}  // namespace korv::screens::menus
