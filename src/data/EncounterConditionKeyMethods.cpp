/*
 * Turns the text of a condition key into its member and reports failures as exceptions.
 */
#include "data/EncounterConditionKeyMethods.h"

#include <string>

#include "data/EnumParseError.h"
#include "data/Log.h"

namespace korv::data {

EncounterConditionKey EncounterConditionKeyMethods::GetEncounterConditionKey(std::string_view text) {
    if (text.empty())
        throw std::invalid_argument("Cannot parse EncounterConditionKey " + std::string(text));
    try {
        return ParseMemberName<EncounterConditionKey>(text);
    } catch (const EnumParseError& e) {
        Log::Error(std::string("Cannot parse EncounterConditionKey ") + e.what());
        // Rethrowing keeps the EnumParseError type, which lets a caller tell an unknown name from
        // an empty text.
        throw;
    }
}

}  // namespace korv::data
