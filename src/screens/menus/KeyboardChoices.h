#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Selectable.h"

namespace korv::screens::menus {

/// The arrow keys walk through the shown, interactable buttons, toggles and text fields under the
/// object it sits on (in the screen's order), marking the chosen one highlighted (tinted, and ringed);
/// Return then presses it, as a click would (a text field takes the focus, and its Return ends
/// the editing). It answers while its window is drawn over every other (or, for a
/// screen's own choices, while no window is open). Return presses nothing before an arrow has
/// chosen, so a stray Return never confirms a question's risky answer.
class KeyboardChoices : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "KeyboardChoices";
    static void Describe(engine::TypeBuilder& type);

    /// The choice the arrows stand on; null before the first arrow or once it is gone.
    engine::Selectable* Chosen() const;
    /// Whether the keys reach the object now: its window is drawn over every other, or it lies
    /// on a screen and no window is open.
    static bool KeysReach(const engine::GameObject& object);
    /// Whether the control takes a press and the pointer could press it: shown with an area and
    /// nothing over its middle.
    static bool Pressable(const engine::Selectable& control);

protected:
    // Before the frame's routines and the default buttons, so that a Return meant for the chosen
    // control reaches nothing else.
    void Update() override;
    void OnDisable() override;

private:
    /// A panel with choices of its own shown inside the screen (the journal, the day's figures)
    /// takes the keys from the screen's.
    bool PanelShown() const;
    std::vector<engine::Selectable*> Choices() const;
    void Step(int direction);
    void Choose(engine::Selectable* choice);

    engine::Handle<engine::Selectable> chosen;
};

}  // namespace korv::screens::menus
