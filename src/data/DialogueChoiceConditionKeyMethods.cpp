/*
 * Turns a text into a condition key through ParseMemberName, with an empty text giving NONE before
 * the parser is reached.
 */
#include "data/DialogueChoiceConditionKeyMethods.h"

#include <string>

#include "data/EnumParseError.h"
#include "data/Log.h"

namespace korv::data {

DialogueChoiceConditionKey DialogueChoiceConditionKeyMethods::GetDialogueChoiceConditionKey(
    std::string_view text) {
    if (text.empty())
        return DialogueChoiceConditionKey::NONE;
    try {
        return ParseMemberName<DialogueChoiceConditionKey>(text);
    } catch (const EnumParseError& e) {
        Log::Error(std::string("Cannot parse DialogueChoiceConditionKey ") + e.what());
        // Passes on the same exception, so the caller still has to handle it.
        throw;
    }
}

}  // namespace korv::data
