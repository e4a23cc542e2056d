/*
 * Static helpers that reach a window's children by path and change their text or button state,
 * keeping no state between calls.
 */
#include "screens/journal/JournalWindows.h"

#include "engine/Button.h"
#include "engine/Text.h"

namespace korv::screens::journal {

void JournalWindows::SetText(engine::GameObject& window, const char* path, const std::string& text) {
    if (engine::GameObject* child = window.Find(path))
        if (auto* label = child->GetComponent<engine::Text>())
            label->SetText(text);
}

// A window without the button is left as it is. The button's object must carry a Button, while its
// label is optional.
void JournalWindows::SetOkButton(engine::GameObject& window, bool interactable, const std::string& label) {
    engine::GameObject* ok = window.Find(OK_BUTTON_PATH);
    if (!ok)
        return;
    ok->GetComponent<engine::Button>()->SetInteractable(interactable);
    if (auto* text = ok->GetComponentInChildren<engine::Text>(true))
        text->SetText(label);
}

}  // namespace korv::screens::journal
