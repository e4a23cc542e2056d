/*
 * Fills one face of the story pages with the outcomes that belong to it. Initialize turns page and
 * face into a range of the visible outcomes and writes each one into the slot that matches its
 * place on the face.
 */
#include "screens/shop/PCStory.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

// Declares the child paths that Initialize builds again from the slot number; the two have to stay
// in step.
void PCStory::Describe(engine::TypeBuilder& type) {
    for (int i = 0; i < STORIES_PER_PAGE; ++i) {
        type.FindsChild("Story" + std::to_string(i) + "/Title");
        type.FindsChild("Story" + std::to_string(i) + "/Description");
    }
    type.FindsChild("HelpButton");
}

void PCStory::Initialize(int page, int face) {
    Owner().Find("HelpButton")->SetActive(page == 2 && face == 1);
    const auto outcomes = rules::GameManager::Instance()->Game().GetVisibleEncounterOutcomeList();
    if (outcomes.empty()) {
        // With no outcomes at all, each face shows the notice in its first slot.
        SetText("Story0/Description", text::TextManager::PCStoryNoStory());
        return;
    }
    const int start = FirstOutcome(page, face);
    // Cuts the last face short: with 7 outcomes, page 3 face 1 starts at 6 and ends at 7, so only
    // Story0 is written. A start past the end writes nothing.
    const int end = std::min(start + STORIES_PER_PAGE, static_cast<int>(outcomes.size()));
    for (int i = start; i < end; ++i) {
        const std::string slot = "Story" + std::to_string(i - start);
        SetText(slot + "/Title", text::TextManager::OutcomeTitle(outcomes[static_cast<std::size_t>(i)]));
        SetText(slot + "/Description",
                text::TextManager::OutcomeDescription(outcomes[static_cast<std::size_t>(i)]));
    }
}

void PCStory::SetText(const std::string& path, const std::string& text) {
    if (engine::GameObject* object = Owner().Find(path))
        object->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace korv::screens::shop
