/*
 * Checks its digit key each frame and fires the button's own click event, so key and mouse run the
 * same handlers.
 */
#include "screens/menus/NumberKeyButton.h"

#include "engine/Button.h"
#include "engine/InputState.h"
#include "screens/menus/KeyboardChoices.h"

namespace korv::screens::menus {

void NumberKeyButton::Describe(engine::TypeBuilder& type) {
    type.Property("number", &NumberKeyButton::number);
}

void NumberKeyButton::Update() {
    // The range test comes first, so DigitKey is asked only for 1 to 9.
    if (number < 1 || number > 9 || !Input().GetKeyDown(engine::DigitKey(number)))
        return;
    auto* button = GetComponent<engine::Button>();
    if (button && KeyboardChoices::Pressable(*button) && KeyboardChoices::KeysReach(Owner()))
        button->OnClick().Invoke();
}

}  // namespace korv::screens::menus
