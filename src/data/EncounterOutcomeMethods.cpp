/*
 * Parses outcome names and sorts the outcomes into those the player sees and those that stay
 * hidden.
 */
#include "data/EncounterOutcomeMethods.h"

#include <string>

#include "data/EnumParseError.h"
#include "data/Log.h"

namespace korv::data {

EncounterOutcome EncounterOutcomeMethods::GetEncounterOutcome(std::string_view text) {
    // Built before parsing because both failure paths throw this same text.
    const std::string failure = "Cannot parse EncounterOutcome " + std::string(text);
    if (text.empty())
        throw std::invalid_argument(failure);
    try {
        return ParseMemberName<EncounterOutcome>(text);
    } catch (const EnumParseError& e) {
        Log::Error(std::string("Cannot parse EncounterOutcome ") + e.what());
        // Replaces the EnumParseError with its base type, so a handler for EnumParseError does not
        // catch an unknown name here, unlike in the parsers that rethrow.
        throw std::invalid_argument(failure);
    }
}

bool EncounterOutcomeMethods::IsVisibleToPlayer(EncounterOutcome outcome) {
    using enum EncounterOutcome;
    // Each member is listed under one of the two results and there is no default, so a new outcome
    // has to be placed here or it reaches the throw at the end. Names are no guide to the right
    // group: POLICE2_NOT_PAID is shown while POLICE_PATROL_NOT_REMOVED is hidden, and BOSS_IN_JAIL
    // is hidden while BOSS_IN_JAIL_DESCRIPTION is shown.
    switch (outcome) {
        case POLICE1_OK:
        case POLICE2_PAID:
        case POLICE2_NOT_PAID:
        case POLICE3_LAWYER:
        case POLICE3_PAID:
        case POLICE4_OK:
        case POLICE_FAKE_AGREEMENT_OK:
        case BOSS_NO_MORE_IN_JAIL:
        case POLICE_BOSS_AGREEMENT_OK:
        case MAFIA_FAKE_TRAFFIC_OK:
        case FIGHT_DA_BOSS:
        case POLICE_PROTECTION_OK:
        case NO_MORE_MAFIA_PROTECTION:
        case STOP_MAFIA_BY_POLICE:
        case BOSS3_PAID:
        case RANDAL_LEVEL2:
        case RANDAL_LEVEL2_PRIZE:
        case RANDAL_FAKE_RECON:
        case RANDAL_FAKE_RECON_PRIZE:
        case RANDAL_LEVEL4:
        case RANDAL_LEVEL4_PRIZE:
        case RANDAL_EPIC_ITEM:
        case RANDAL_EPIC_ITEM_PRIZE:
        case RANDAL_LEGENDARY_ITEM:
        case RANDAL_LEGENDARY_ITEM_PRIZE:
        case RANDAL_MYTHIC_ITEM:
        case RANDAL_MYTHIC_ITEM_PRIZE:
        case RANDAL_LEVEL6:
        case RANDAL_LEVEL6_PRIZE:
        case RANDAL_TURRETS_INSTALLED:
        case RANDAL_TURRETS_NOT_INSTALLED:
        case RANDAL_LEVEL9:
        case RANDAL_LEVEL9_PRIZE:
        case BOSS_IN_JAIL_DESCRIPTION:
        case POLICE_PATROL_OK:
        case POLICE_PATROL_REMOVED:
            return true;
        case POLICE_FAKE_AGREEMENT_KO:
        case MAFIA1_OK:
        case MAFIA_BOSS1:
        case MAFIA_BOSS2:
        case MAFIA_BOSS3:
        case MAFIA_BOSS_FAKE:
        case BOSS_IN_JAIL:
        case POLICE_BOSS_AGREEMENT_KO:
        case MAFIA_MAKE_DECISION_OK:
        case MAFIA_MAKE_DECISION_KO:
        case MAFIA_FAKE_TRAFFIC_KO:
        case POLICE_PROTECTION_KO:
        case RESPECTABLE_PRIZE_OK:
        case RESPECTABLE_PRIZE_KO:
        case POLICE_PATROL_KO:
        case NO_MORE_POLICE_PATROL:
        case POLICE_PATROL_NOT_REMOVED:
            return false;
    }
    // Reached by numbers that name no member, such as the retired 6; EnumToString then supplies
    // the number, so the message ends in "EncounterOutcome 6".
    throw std::invalid_argument("Unknown visibility for EncounterOutcome " + EnumToString(outcome));
}

}  // namespace korv::data
