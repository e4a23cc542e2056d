/*
 * Turns a text into an effect key; the empty check comes first because NONE is the answer there,
 * not an error.
 */
#include "data/DialogueChoiceEffectKeyMethods.h"

#include <string>

#include "data/EnumParseError.h"
#include "data/Log.h"

namespace korv::data {

DialogueChoiceEffectKey DialogueChoiceEffectKeyMethods::GetDialogueChoiceEffectKey(std::string_view text) {
    if (text.empty())
        return DialogueChoiceEffectKey::NONE;
    try {
        return ParseMemberName<DialogueChoiceEffectKey>(text);
    } catch (const EnumParseError& e) {
        Log::Error(std::string("Cannot parse DialogueChoiceEffectKey ") + e.what());
        // The bare throw keeps the original exception, so logging does not replace it.
        throw;
    }
}

}  // namespace korv::data
