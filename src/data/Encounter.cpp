#include "data/Encounter.h"

#include <fmt/format.h>

#include <stdexcept>

namespace korv::data {

const Dialogue& Encounter::GetStartingDialogue() const {
    for (const auto& [dialogueId, dialogue] : dialogueMap)
        if (dialogue.IsStart())
            return dialogue;
    throw std::runtime_error("No starting dialogue available for encounter id " + std::to_string(id));
}

std::string Encounter::ToString() const {
    std::string conditions;
    for (const auto& [key, value] : conditionMap) {
        if (!conditions.empty())
            conditions += ",";
        conditions += EnumToString(key) + "=" + value;
    }
    return fmt::format(
        "[Encounter id={}, description={}, hasPriority={}, frequency={}, npcKey={}, itemKey={}, "
        "conditionMap={{{}}}, "
        "dialogues={}]",
        id, description, hasPriority ? "True" : "False", frequency, EnumToString(npcKey), itemKey, conditions,
        dialogueMap.size());
}

}  // namespace korv::data
