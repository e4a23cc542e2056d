/*
 * Gives the customer traits their names and scanner colours, and finds a trait by its member name.
 */
#include "data/NPCSkillMethods.h"

#include "data/EnumCase.h"

namespace korv::data {

std::string NPCSkillMethods::getDescription(NPCSkill skill) {
    return EnumCase::Lower(skill);
}

Color NPCSkillMethods::getColor(NPCSkill skill) {
    switch (skill) {
        case NPCSkill::COMPETENCE:
            return Color::FromRgb(70, 159, 63);
        case NPCSkill::GREED:
            return Color::FromRgb(255, 121, 0);
        case NPCSkill::IMPATIENCE:
            return Color::FromRgb(42, 112, 154);
        case NPCSkill::COLLECTOR:
            return Color::FromRgb(188, 32, 170);
    }
    return Color::FromRgb(0, 0, 0);
}

NPCSkill NPCSkillMethods::getNPCSkill(std::string_view text) {
    // Text from getDescription does not convert back: "competence" is in lower case, matches no
    // member and gives GREED.
    return EnumParse<NPCSkill>(text).value_or(NPCSkill::GREED);
}

}  // namespace korv::data
