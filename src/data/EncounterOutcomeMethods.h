#pragma once

#include <string_view>

#include "data/EncounterOutcome.h"

namespace korv::data {

class EncounterOutcomeMethods {
public:
    /// The member of this exact name. An empty text raises; a text naming no member logs and raises
    /// "Cannot parse EncounterOutcome " and the text.
    static EncounterOutcome GetEncounterOutcome(std::string_view text);

    /// Whether the player's story page lists this outcome once reached. A value that is no member
    /// raises.
    static bool IsVisibleToPlayer(EncounterOutcome outcome);
};

}  // namespace korv::data
