/*
 * Shows one direct event as a journal ad and opens its window on a click. The click runs through
 * the inherited AdButton, which calls OpenAnswerWindow here.
 */
#include "screens/journal/EventAdAsset.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/EventAdWindowCanvas.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void EventAdAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("AdButton", &EventAdAsset::AdButton)
        .Property("eventAdWindowPrefab", &EventAdAsset::eventAdWindowPrefab)
        .FindsChild(TITLE_PATH)
        .FindsChild(CIRCLE_PATH);
}

void EventAdAsset::Initialize(const data::DirectEvent& event) {
    // Kept as a member because the window is filled later, when the ad is clicked.
    directEvent = event;
    const data::Color tint =
        event.Positive() ? text::TextManager::GREEN_TEXT_COLOR : text::TextManager::RED_TEXT_COLOR;
    if (engine::GameObject* circle = Owner().Find(CIRCLE_PATH))
        circle->GetComponent<engine::Image>()->SetColor({tint.r, tint.g, tint.b, tint.a});
    SetTitle(text::TextManager::DirectEventTitle(event));
}

// AdButton stores the returned object in openWindow and ignores clicks while that is set.
// Returning nullptr when no window opened leaves the ad clickable.
engine::GameObject* EventAdAsset::OpenAnswerWindow() {
    auto* window = ScreenUtils::OpenWindowWith<EventAdWindowCanvas>(GetEngine(), eventAdWindowPrefab);
    if (!window)
        return nullptr;
    window->Initialize(directEvent);
    return &window->Owner();
}

}  // namespace korv::screens::journal
