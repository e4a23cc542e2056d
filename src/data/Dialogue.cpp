/*
 * Finds a step's answer by id and writes the step as debug text, which leaves out the description.
 */
#include "data/Dialogue.h"

#include "data/DebugText.h"

namespace korv::data {

const DialogueChoice* Dialogue::GetChoice(int choiceId) const {
    // The first match wins, and the pointer leads into choiceList, so changing that list can leave
    // it dangling.
    for (const auto& choice : choiceList)
        if (choice.Id() == choiceId)
            return &choice;
    return nullptr;
}

std::string Dialogue::ToString() const {
    return DebugText("Dialogue")
        .Add("id", id)
        .Add("encounterId", encounterId)
        .Add("isStart", isStart)
        .Add("baloonTextKey", baloonTextKey)
        .Add("choiceList", choiceList)
        .Str();
}

}  // namespace korv::data
