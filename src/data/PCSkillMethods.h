#pragma once

#include <string>
#include <string_view>

#include "data/PCSkill.h"

namespace korv::data {

/// Names of the player's skills. The skill panels and help buttons name a skill by its
/// lower-case description.
class PCSkillMethods {
public:
    /// "competence", "charisma", "insight" or "luck".
    static std::string getDescription(PCSkill skill);
    /// The skill's name in the display language; throws for a value that is no skill.
    static std::string getLocalizedDescription(PCSkill skill);
    /// The inverse of getDescription on exactly its four texts; throws for any other text.
    static PCSkill getPCSkillFromDescription(std::string_view text);
};

}  // namespace korv::data
