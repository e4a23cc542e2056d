/*
 * Prints an event's title and description into the GenericWindow on the same object and closes on
 * cancel. Without a GenericWindow the texts are skipped, but CancelButton still works, since it
 * needs nothing that Initialize sets.
 */
#include "screens/journal/EventAdWindowCanvas.h"

#include "engine/GameObject.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void EventAdWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("CancelButton", &EventAdWindowCanvas::CancelButton);
}

void EventAdWindowCanvas::Initialize(const data::DirectEvent& directEvent) {
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::TextManager::DirectEventTitle(directEvent),
                              text::TextManager::GenerateEventAdDescription(directEvent, ""), false, false);
}

void EventAdWindowCanvas::CancelButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::journal
