/*
 * Writes an answer as one line of debug text: the two keys show by member name, and an empty text
 * leaves nothing after its equals sign.
 */
#include "data/DialogueChoice.h"

#include "data/DebugText.h"

namespace korv::data {

std::string DialogueChoice::ToString() const {
    return DebugText("DialogueChoice")
        .Add("id", id)
        .Add("dialogueId", dialogueId)
        .Add("buttonOrder", buttonOrder)
        .Add("textKey", textKey)
        .Add("conditionKey", conditionKey)
        .Add("conditionValue", conditionValue)
        .Add("effectKey", effectKey)
        .Add("effectValue", effectValue)
        .Add("nextDialogueId", nextDialogueId)
        .Str();
}

}  // namespace korv::data
