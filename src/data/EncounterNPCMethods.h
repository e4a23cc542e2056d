#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/EncounterNPC.h"
#include "data/NPCAssetInfo.h"

namespace korv::data {

class NPCVisitServices;

/// The traits a recurrent character always shows.
struct RecurrentTraits {
    int greed = 0;
    int competence = 0;
    bool impatient = false;
    bool collector = false;
};

class EncounterNPCMethods {
public:
    /// The member of this exact name. An empty text raises; a text naming no member logs and raises
    /// the EnumParseError.
    static EncounterNPC GetEncounterNPC(std::string_view text);

    /// The character's fixed traits; none for NONE or a value that is no character.
    static std::optional<RecurrentTraits> GetTraits(EncounterNPC character);

    /// The queue entry of a recurrent character: a new RECURRENT customer without item, named
    /// `firstName` (the display-language text of "recurrentNPC_" and the member name, looked up by
    /// the caller) with generality id -1, sex M and no surname; visible traits drawn, not for an
    /// auction. None for NONE or a value that is no character.
    static std::optional<NPCAssetInfo> getNPCAssetInfo(EncounterNPC character, std::string firstName,
                                                       NPCVisitServices& services);
};

}  // namespace korv::data
