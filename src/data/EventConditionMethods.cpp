/*
 * Turns a condition name into its member, with NONE as the fallback: silently for an empty text,
 * after a log entry for an unknown name.
 */
#include "data/EventConditionMethods.h"

#include <string>

#include "data/EnumParseError.h"
#include "data/Log.h"

namespace korv::data {

EventCondition EventConditionMethods::getEventCondition(std::string_view text) {
    if (text.empty())
        return EventCondition::NONE;
    try {
        return ParseMemberName<EventCondition>(text);
    } catch (const EnumParseError& e) {
        Log::Error(std::string("Cannot parse EventCondition ") + e.what());
        return EventCondition::NONE;
    }
}

}  // namespace korv::data
