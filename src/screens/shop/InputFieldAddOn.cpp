/*
 * Prepares the counter-offer field for typing when it is selected: its number goes to the
 * CounterOfferDisplay above it, which restores it if nothing is typed.
 */
#include "screens/shop/InputFieldAddOn.h"

#include <charconv>

#include "engine/InputField.h"
#include "engine/SceneGraph.h"
#include "screens/shop/CounterOfferDisplay.h"

namespace korv::screens::shop {

void InputFieldAddOn::Describe(engine::TypeBuilder& type) {
    type.Handler("OnSelect", &InputFieldAddOn::OnSelect);
}

void InputFieldAddOn::Awake() {
    inputField = GetComponent<engine::InputField>();
}

void InputFieldAddOn::OnSelect() {
    if (!inputField)
        return;
    const std::string& text = inputField->GetText();
    int number = 0;
    // Must read the text before it is cleared below. Text without a leading number leaves number
    // at 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (auto* display = Owner().GetComponentInParent<CounterOfferDisplay>())
        display->SetStartingDisplayedNumber(number);
    inputField->SetTextWithoutNotify("");
}

}  // namespace korv::screens::shop
