#pragma once

#include <string_view>

#include "data/DialogueChoiceEffectKey.h"

namespace korv::data {

class DialogueChoiceEffectKeyMethods {
public:
    /// The member of this exact name; NONE for an empty text. A text naming no member logs and raises
    /// the EnumParseError.
    static DialogueChoiceEffectKey GetDialogueChoiceEffectKey(std::string_view text);
};

}  // namespace korv::data
