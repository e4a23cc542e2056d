#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Toggle.h"

namespace korv::screens::menus {

/// The endless-mode notice before a won game goes on: OK continues, its toggle hides it.
class InfiniteModeWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "InfiniteModeWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void OkButton();
    void HideTutorial();
    void XButton();
    void CloseByBackButton() { XButton(); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Toggle> hideTutorialToggle;
};

}  // namespace korv::screens::menus
