/*
 * Turns text into an EventEffect by member name and catches the parser's EnumParseError, so
 * callers get ERROR instead; a failed parse logs twice, first the parser's message, then the text.
 */
#include "data/EventEffectMethods.h"

#include <string>

#include "data/EnumParseError.h"
#include "data/Log.h"

namespace korv::data {

EventEffect EventEffectMethods::getEventEffect(std::string_view text) {
    const std::string failure = "Cannot parse EventEffect " + std::string(text);
    if (text.empty()) {
        Log::Error(failure);
        return EventEffect::ERROR;
    }
    try {
        return ParseMemberName<EventEffect>(text);
    } catch (const EnumParseError& e) {
        Log::Error(std::string("Cannot parse EventEffect ") + e.what());
        Log::Error(failure);
        return EventEffect::ERROR;
    }
}

}  // namespace korv::data
