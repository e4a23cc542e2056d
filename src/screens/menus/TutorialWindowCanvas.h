#pragma once

#include "data/TutorialTip.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Toggle.h"

namespace korv::screens::menus {

/// The tip window: shows a tip and stores whether it stays hidden from now on.
class TutorialWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TutorialWindowCanvas";
    static constexpr const char* HIDE_TUTORIAL_TOGGLE_PATH = "GenericWindow/HideTutorialToggle";
    static void Describe(engine::TypeBuilder& type);

    /// Shows the tip and stores it as hidden, as the toggle (on at creation) says.
    void Initialize(data::TutorialTip tip, bool withSound);
    void HideTutorial();
    void XButton();
    void CloseByBackButton() { XButton(); }

    /// The calling pattern of every tip: opens the window unless the tip is hidden.
    static void ShowIfNotHidden(engine::Engine& engine, data::TutorialTip tip);

    data::TutorialTip Tip() const { return tutorialTip; }

protected:
    void Awake() override;

private:
    data::TutorialTip tutorialTip = data::TutorialTip::START_DAY;
    engine::Handle<engine::Toggle> hideTutorialToggle;
};

}  // namespace korv::screens::menus
