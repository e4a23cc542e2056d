#include "data/Dialogue.h"

#include <fmt/format.h>

namespace korv::data {

const DialogueChoice* Dialogue::GetChoice(int choiceId) const {
    for (const auto& choice : choiceList)
        if (choice.Id() == choiceId)
            return &choice;
    return nullptr;
}

std::string Dialogue::ToString() const {
    return fmt::format("[Dialogue id={}, encounterId={}, isStart={}, baloonTextKey={}, choices={}]", id,
                       encounterId, isStart ? "True" : "False", baloonTextKey, choiceList.size());
}

}  // namespace korv::data
