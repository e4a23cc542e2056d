/*
 * Fills one page with up to three running events, picking the slice of the game's list from the
 * page and face numbers.
 */
#include "screens/journal/EventsWorldDetails.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void EventsWorldDetails::Describe(engine::TypeBuilder& type) {
    for (int i = 0; i < EVENTS_PER_PAGE; ++i) {
        type.FindsChild("Event" + std::to_string(i) + "/Title");
        type.FindsChild("Event" + std::to_string(i) + "/Description");
    }
}

// Page 1 starts at event 0 for either face. Each later page covers two faces: page 2 gives 6 - 3 =
// 3 for face 1 and 6 for face 2, and page 3 gives 9 and 12.
int EventsWorldDetails::FirstEvent(int page, int face) {
    return (2 * page - 2) * EVENTS_PER_PAGE - (page > 1 && face == 1 ? EVENTS_PER_PAGE : 0);
}

void EventsWorldDetails::Initialize(int page, int face) {
    const auto& events = rules::GameManager::Instance()->Game().DirectEventList();
    if (events.empty()) {
        SetText("Event0/Description", text::TextManager::NoOngoingEvents());
        return;
    }
    const int start = FirstEvent(page, face);
    // With 8 events and a start of 6, min(3, 2) fills two slots. A start beyond the list makes the
    // count negative, so the loop doesn't run; unfilled slots keep their text.
    const int count = std::min(EVENTS_PER_PAGE, static_cast<int>(events.size()) - start);
    for (int i = 0; i < count; ++i) {
        const auto& event = events[static_cast<std::size_t>(start + i)];
        const std::string slot = "Event" + std::to_string(i);
        SetText(slot + "/Title", text::TextManager::OngoingEventTitle(event));
        SetText(slot + "/Description", text::TextManager::OngoingEventDescription(event));
    }
}

void EventsWorldDetails::SetText(const std::string& path, const std::string& text) {
    if (engine::GameObject* object = Owner().Find(path))
        if (auto* label = object->GetComponent<engine::Text>())
            label->SetText(text);
}

}  // namespace korv::screens::journal
