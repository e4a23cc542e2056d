/*
 * Finds the step that opens an encounter's conversation and renders the encounter as debug text.
 */
#include "data/Encounter.h"

#include "data/DebugText.h"

#include <stdexcept>

namespace korv::data {

const Dialogue& Encounter::GetStartingDialogue() const {
    // An empty map goes straight to the throw. The returned reference points into dialogueMap, so
    // it must not outlive the encounter or a replacement of that map.
    for (const auto& [dialogueId, dialogue] : dialogueMap)
        if (dialogue.IsStart())
            return dialogue;
    throw std::runtime_error("No starting dialogue available for encounter id " + std::to_string(id));
}

std::string Encounter::ToString() const {
    return DebugText("Encounter")
        .Add("id", id)
        .Add("description", description)
        .Add("hasPriority", hasPriority)
        .Add("frequency", frequency)
        .Add("npcKey", npcKey)
        .Add("itemKey", itemKey)
        .Add("conditionMap", conditionMap)
        .Add("dialogueMap", dialogueMap)
        .Str();
}

}  // namespace korv::data
