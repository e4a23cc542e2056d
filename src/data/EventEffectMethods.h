#pragma once

#include <string_view>

#include "data/EventEffect.h"

namespace korv::data {

class EventEffectMethods {
public:
    /// The member of this exact name; ERROR, with a logged error, for an empty text or one naming no
    /// member. Never raises.
    static EventEffect getEventEffect(std::string_view text);
};

}  // namespace korv::data
