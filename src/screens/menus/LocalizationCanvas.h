#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The language screen: the arrows cycle the seven languages, the close button returns to the menu.
class LocalizationCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "LocalizationCanvas";
    static void Describe(engine::TypeBuilder& type);

    void NextLanguage();
    void PrevLanguage();
    void XButton();
};

}  // namespace korv::screens::menus
