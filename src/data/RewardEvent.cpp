/*
 * Renders a reward as debug text with its effect and its amount.
 */
#include "data/RewardEvent.h"

#include "data/DebugText.h"

namespace korv::data {

std::string RewardEvent::ToString() const {
    return DebugText("RewardEvent").Add("effect", effect).Add("effectValue", effectValue).Str();
}

}  // namespace korv::data
