/*
 * Checks the story encounters and outcomes for broken content and logs its findings instead of
 * stopping at the first. Simulate goes through the encounters, each of which has its dialogues and
 * their choices checked before its starting dialogues are judged, and then through the outcomes.
 * The text checks recognise a failed lookup by the marker at the start of the returned text, so
 * the localization table must be running first.
 */
#include "sim/EncounterDatabaseTest.h"

#include <set>
#include <stdexcept>
#include <string>

#include "data/DialogueChoice.h"
#include "data/EncounterOutcomeMethods.h"
#include "data/Enum.h"
#include "data/Log.h"
#include "storage/DataService.h"
#include "text/LocalizationService.h"
#include "text/TextManager.h"

namespace korv::sim {

void EncounterDatabaseTest::Describe(engine::TypeBuilder& type) {
    DescribeGo<EncounterDatabaseTest>(type);
}

void EncounterDatabaseTest::Simulate() {
    for (const auto& encounter : Content().FindAllEncounter())
        CheckEncounter(*encounter);
    CheckOutcomes();
}

// Only the prefix counts: a key that resolves to an empty text is not reported.
bool EncounterDatabaseTest::IsMissing(std::string_view text) {
    return text.starts_with(STARTING_STRING_FOR_LOCALIZATION_ERROR);
}

void EncounterDatabaseTest::CheckEncounter(const data::Encounter& encounter) {
    int starts = 0;
    for (const auto& [id, dialogue] : encounter.DialogueMap()) {
        CheckDialogue(encounter, dialogue);
        if (dialogue.IsStart())
            ++starts;
    }
    const auto encounterId = std::to_string(encounter.Id());
    if (starts == 0)
        data::Log::Error("No starting dialogue in encounter id " + encounterId);
    else if (starts > 1)
        data::Log::Error("More than one starting dialogue in encounter id " + encounterId);
}

void EncounterDatabaseTest::CheckDialogue(const data::Encounter& encounter, const data::Dialogue& dialogue) {
    const auto* localization = text::LocalizationService::Instance();
    // Without the table no key could be judged, so this raises as a setup failure rather than
    // logging a finding.
    if (!localization)
        throw std::runtime_error("EncounterDatabaseTest: the localization table is not running");
    const auto dialogueId = std::to_string(dialogue.Id());
    if (IsMissing(localization->GetTextByKey(dialogue.BaloonTextKey())))
        data::Log::Error("Localization key " + dialogue.BaloonTextKey() + " error in Dialogue id " +
                         dialogueId);
    std::set<int> buttonOrders;
    for (const auto& choice : dialogue.ChoiceList()) {
        const auto choiceId = std::to_string(choice.Id());
        // An empty key is accepted only for a choice conditioned on HAS_BRAINWASHER_POWER; a key
        // that is present is looked up whatever the condition.
        if (!choice.TextKey().empty()) {
            if (IsMissing(localization->GetTextByKey(choice.TextKey())))
                data::Log::Error("Localization key " + choice.TextKey() + " error in Dialogue id " +
                                 dialogueId + " and choice id " + choiceId);
        } else if (choice.ConditionKey() != data::DialogueChoiceConditionKey::HAS_BRAINWASHER_POWER) {
            data::Log::Error("Localization key empty in Dialogue id " + dialogueId + " and choice id " +
                             choiceId);
        }
        const int next = choice.NextDialogueId();
        // The final id is let through without a lookup; other ids must exist in this same
        // encounter.
        if (next != data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID && !encounter.GetDialogue(next))
            data::Log::Error("DialogueChoice has nexDialogueId " + std::to_string(next) +
                             " not present in encounter id " + std::to_string(encounter.Id()));
        buttonOrders.insert(choice.ButtonOrder());
    }
    // Repeated orders collapse in the set. Orders {0, 2} report the missing 1, {1, 2} the missing
    // 0, and a dialogue without choices also lacks 0 and is reported.
    if (!buttonOrders.contains(0))
        data::Log::Error("Dialogue " + dialogueId + " has choices without buttonOrder 0");
    if (buttonOrders.contains(2) && !buttonOrders.contains(1))
        data::Log::Error("Dialogue " + dialogueId + " has choices with buttonOrder 2 but not 1");
}

void EncounterDatabaseTest::CheckOutcomes() {
    for (const auto& entry : data::EnumEntries<data::EncounterOutcome>()) {
        // Outcomes the player does not see need no texts.
        if (!data::EncounterOutcomeMethods::IsVisibleToPlayer(entry.value))
            continue;
        if (IsMissing(text::TextManager::OutcomeTitle(entry.value)))
            data::Log::Error("Localization key title error for EncounterOutcome " + std::string(entry.name));
        if (IsMissing(text::TextManager::OutcomeDescription(entry.value)))
            data::Log::Error("Localization key desc error for EncounterOutcome " + std::string(entry.name));
    }
}

}  // namespace korv::sim
