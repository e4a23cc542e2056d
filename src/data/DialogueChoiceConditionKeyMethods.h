#pragma once

#include <string_view>

#include "data/DialogueChoiceConditionKey.h"

namespace korv::data {

class DialogueChoiceConditionKeyMethods {
public:
    /// The member of this exact name; NONE for an empty text. A text naming no member logs and raises
    /// the EnumParseError.
    static DialogueChoiceConditionKey GetDialogueChoiceConditionKey(std::string_view text);
};

}  // namespace korv::data
