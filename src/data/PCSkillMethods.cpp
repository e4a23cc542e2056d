/*
 * Gives each skill two texts, a fixed identifier made from its member name and a translated name
 * fetched by key, and finds a skill again from its identifier. The reverse lookup runs the forward
 * one over the members, so the two directions cannot drift apart.
 */
#include "data/PCSkillMethods.h"

#include <stdexcept>

#include "data/EnumCase.h"
#include "data/TextLookup.h"

namespace korv::data {

std::string PCSkillMethods::getDescription(PCSkill skill) {
    return EnumCase::Lower(skill);
}

std::string PCSkillMethods::getLocalizedDescription(PCSkill skill) {
    switch (skill) {
        case PCSkill::COMPETENCE:
            return TextLookup::Get("pcSkillCompetence");
        case PCSkill::CHARISMA:
            return TextLookup::Get("pcSkillCharisma");
        case PCSkill::INSIGHT:
            return TextLookup::Get("pcSkillInsight");
        case PCSkill::LUCK:
            return TextLookup::Get("pcSkillLuck");
    }
    // Each case above returns, so only a value that names no member gets here.
    throw std::invalid_argument("Errore getLocalizedDescription - valore pcSkill " + EnumToString(skill) +
                                " non valido");
}

PCSkill PCSkillMethods::getPCSkillFromDescription(std::string_view text) {
    // Matching is case-sensitive: "luck" gives LUCK, while "Luck" reaches the throw.
    for (const auto& entry : EnumEntries<PCSkill>())
        if (getDescription(entry.value) == text)
            return entry.value;
    throw std::invalid_argument("Errore getPCSkillFromName - valore pcSkill " + std::string(text) +
                                " non valido");
}

}  // namespace korv::data
