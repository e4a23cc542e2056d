#include "data/DialogueChoice.h"

#include <fmt/format.h>

namespace korv::data {

std::string DialogueChoice::ToString() const {
    return fmt::format(
        "[DialogueChoice id={}, dialogueId={}, buttonOrder={}, textKey={}, conditionKey={}, "
        "conditionValue={}, "
        "effectKey={}, effectValue={}, nextDialogueId={}]",
        id, dialogueId, buttonOrder, textKey, EnumToString(conditionKey), conditionValue,
        EnumToString(effectKey), effectValue, nextDialogueId);
}

}  // namespace korv::data
