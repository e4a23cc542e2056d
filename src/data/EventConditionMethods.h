#pragma once

#include <string_view>

#include "data/EventCondition.h"

namespace korv::data {

class EventConditionMethods {
public:
    /// The member of this exact name; NONE for an empty text, and NONE with a logged error for a text
    /// naming no member. Never raises.
    static EventCondition getEventCondition(std::string_view text);
};

}  // namespace korv::data
