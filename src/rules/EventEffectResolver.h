#pragma once

#include <optional>
#include <string>

#include "data/EventEffect.h"

namespace korv::rules {

/// Carries an event effect of the given value into the running game; returns the details text
/// of what changed, where the effect has one.
class EventEffectResolver {
public:
    virtual ~EventEffectResolver() = default;
    virtual std::optional<std::string> ResolveEventEffect(data::EventEffect effect, int value) = 0;
};

}  // namespace korv::rules
