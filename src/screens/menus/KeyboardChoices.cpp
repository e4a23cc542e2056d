#include "screens/menus/KeyboardChoices.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputState.h"
#include "engine/Toggle.h"

namespace korv::screens::menus {

void KeyboardChoices::Describe(engine::TypeBuilder&) {}

engine::Selectable* KeyboardChoices::Chosen() const {
    engine::Selectable* choice = chosen.Get();
    return choice && Pressable(*choice) ? choice : nullptr;
}

void KeyboardChoices::Update() {
    const engine::InputState& input = Input();
    const bool forward = input.GetKeyDown(engine::Key::Down) || input.GetKeyDown(engine::Key::Right);
    const bool back = input.GetKeyDown(engine::Key::Up) || input.GetKeyDown(engine::Key::Left);
    // Most frames neither show a ring nor press an arrow: the screen is not looked at.
    if (!chosen.Get() && !forward && !back)
        return;
    // A focused text field keeps the keys while it is edited.
    if (!KeysReach(Owner()) || GetEngine().Events().Selected())
        return;
    if (PanelShown()) {
        Choose(nullptr);
        return;
    }
    if (chosen.Get() && !Chosen())
        Choose(nullptr);
    if (forward)
        Step(1);
    else if (back)
        Step(-1);
    engine::Selectable* choice = Chosen();
    if (!choice || !input.GetKeyDown(engine::Key::Return))
        return;
    GetEngine().Input().ConsumeKey(engine::Key::Return);
    if (choice->TakesFocus())
        GetEngine().Events().SetSelected(choice);
    else
        choice->OnPointerClick(engine::Vec2{});
}

bool KeyboardChoices::KeysReach(const engine::GameObject& object) {
    engine::GameObject* top = object.Scene().GetEngine().Events().TopModalWindow();
    return top ? top == &object.Root() : true;
}

bool KeyboardChoices::Pressable(const engine::Selectable& control) {
    const engine::GameObject& object = control.Owner();
    const engine::Rect& r = object.GetTransform().screenRect;
    if (!control.TakesPress() || !r.Finite() || r.Empty())
        return false;
    // What the pointer would hit at the control's middle: a control under a window, a balloon
    // or out of its list's view cannot be pressed with the keys either.
    for (const engine::GameObject* hit = object.Scene().GetEngine().Layout().Raycast(r.Center()); hit;
         hit = hit->Parent())
        if (hit == &object)
            return true;
    return false;
}

bool KeyboardChoices::PanelShown() const {
    for (const KeyboardChoices* panel : Owner().GetComponentsInChildren<KeyboardChoices>())
        if (panel != this && panel->IsActiveAndEnabled())
            return true;
    return false;
}

void KeyboardChoices::OnDisable() {
    Choose(nullptr);
}

std::vector<engine::Selectable*> KeyboardChoices::Choices() const {
    std::vector<engine::Selectable*> choices = Owner().GetComponentsInChildren<engine::Selectable>();
    // A slider has nothing to press: its window steps it with buttons of its own.
    std::erase_if(choices, [](engine::Selectable* s) {
        return !Pressable(*s) ||
               !(dynamic_cast<engine::Button*>(s) || dynamic_cast<engine::Toggle*>(s) || s->TakesFocus());
    });
    return choices;
}

void KeyboardChoices::Step(int direction) {
    std::vector<engine::Selectable*> choices = Choices();
    if (choices.empty())
        return;
    auto at = std::find(choices.begin(), choices.end(), Chosen());
    const auto count = static_cast<long>(choices.size());
    long index = at == choices.end() ? (direction > 0 ? 0 : count - 1)
                                     : (std::distance(choices.begin(), at) + direction + count) % count;
    Choose(choices[static_cast<std::size_t>(index)]);
}

void KeyboardChoices::Choose(engine::Selectable* choice) {
    if (engine::Selectable* previous = chosen.Get())
        previous->SetHighlighted(false);
    chosen = choice;
    if (choice)
        choice->SetHighlighted(true);
}

}  // namespace korv::screens::menus
