/*
 * Renders a condition row as debug text, with its four stored columns in declaration order.
 */
#include "data/EncounterCondition.h"

#include "data/DebugText.h"

namespace korv::data {

std::string EncounterCondition::ToString() const {
    return DebugText("EncounterCondition")
        .Add("id", id)
        .Add("encounterId", encounterId)
        .Add("key", key)
        .Add("value", value)
        .Str();
}

}  // namespace korv::data
