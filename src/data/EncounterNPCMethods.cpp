/*
 * Parses the names of recurrent characters and builds their queue entries. A switch with fixed
 * traits decides both who counts as a character and how that customer behaves. The entry builder
 * asks it first and stops when it gets no answer; otherwise it assembles the person, puts it into
 * a customer and hands that customer to the queue entry.
 */
#include "data/EncounterNPCMethods.h"

#include <stdexcept>

#include "data/EnumParseError.h"
#include "data/Log.h"
#include "data/NPC.h"

namespace korv::data {

EncounterNPC EncounterNPCMethods::GetEncounterNPC(std::string_view text) {
    if (text.empty())
        throw std::invalid_argument("Cannot parse EncounterNPC " + std::string(text));
    try {
        return ParseMemberName<EncounterNPC>(text);
    } catch (const EnumParseError& e) {
        Log::Error(std::string("Cannot parse EncounterNPC ") + e.what());
        throw;
    }
}

std::optional<RecurrentTraits> EncounterNPCMethods::GetTraits(EncounterNPC character) {
    // The values follow the field order greed, competence, impatient, collector, so MEXICAN_GUY
    // has greed -2 and competence -1. NONE and undefined numbers both end at the empty result
    // below.
    switch (character) {
        case EncounterNPC::POLICEMAN:
            return RecurrentTraits{2, 0, false, false};
        case EncounterNPC::SPECIAL_AGENT:
            return RecurrentTraits{0, 3, false, false};
        case EncounterNPC::MEXICAN_GUY:
            return RecurrentTraits{-2, -1, false, false};
        case EncounterNPC::MAFIA_GUY:
            return RecurrentTraits{-1, -2, false, false};
        case EncounterNPC::MAFIA_BOSS:
            return RecurrentTraits{3, 2, false, false};
        case EncounterNPC::RANDAL:
            return RecurrentTraits{2, 2, false, true};
        case EncounterNPC::MRSUCCESS:
            return RecurrentTraits{0, 0, false, true};
        case EncounterNPC::NONE:
            break;
    }
    return std::nullopt;
}

std::optional<NPCAssetInfo> EncounterNPCMethods::getNPCAssetInfo(EncounterNPC character,
                                                                 std::string firstName,
                                                                 NPCVisitServices& services) {
    const std::optional<RecurrentTraits> traits = GetTraits(character);
    if (!traits)
        return std::nullopt;
    Generality generality;
    generality.SetId(-1);
    generality.SetSex(Sex::M);
    generality.SetName(std::move(firstName));

    NPC npc;
    // The person is moved into the customer here, and the customer into the entry below, so each
    // must be completely filled before its hand-over.
    npc.SetGenerality(std::move(generality));
    npc.SetType(NPCType::RECURRENT);
    npc.SetEncounterNPC(character);
    npc.SetGreed(traits->greed);
    npc.SetCompetence(traits->competence);
    npc.SetImpatient(traits->impatient);
    npc.SetCollector(traits->collector);
    return NPCAssetInfo(std::move(npc), true, false, services);
}

}  // namespace korv::data
