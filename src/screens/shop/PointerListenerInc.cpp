/*
 * Turns press and release of one button into a held flag on the counter-offer display. Both
 * handlers go through SetHeld, and the increment property decides which of the display's two flags
 * is set.
 */
#include "screens/shop/PointerListenerInc.h"

#include "engine/GameObject.h"
#include "screens/shop/CounterOfferDisplay.h"

namespace korv::screens::shop {

void PointerListenerInc::Describe(engine::TypeBuilder& type) {
    type.Property("counterOfferDisplay", &PointerListenerInc::counterOfferDisplay)
        .Property("increment", &PointerListenerInc::increment)
        .Handler("OnPointerDown", &PointerListenerInc::OnPointerDown)
        .Handler("OnPointerUp", &PointerListenerInc::OnPointerUp);
}

// Finds the display anew at each event and does nothing if the object or its component is missing.
void PointerListenerInc::SetHeld(bool held) {
    auto* display = counterOfferDisplay ? counterOfferDisplay->GetComponent<CounterOfferDisplay>() : nullptr;
    if (!display)
        return;
    if (increment)
        display->SetIncrementOfferButton(held);
    else
        display->SetDecrementOfferButton(held);
}

void PointerListenerInc::OnPointerDown() {
    SetHeld(true);
}

void PointerListenerInc::OnPointerUp() {
    SetHeld(false);
}

}  // namespace korv::screens::shop
