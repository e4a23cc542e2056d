#pragma once

#include <string_view>

#include "data/EncounterConditionKey.h"

namespace korv::data {

class EncounterConditionKeyMethods {
public:
    /// The member of this exact name. An empty text raises; a text naming no member logs and raises
    /// the EnumParseError.
    static EncounterConditionKey GetEncounterConditionKey(std::string_view text);
};

}  // namespace korv::data
