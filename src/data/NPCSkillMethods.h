#pragma once

#include <string>
#include <string_view>

#include "data/Color.h"
#include "data/NPCSkill.h"

namespace korv::data {

/// Names and colours of the customer traits.
class NPCSkillMethods {
public:
    /// "competence", "greed", "impatience" or "collector".
    static std::string getDescription(NPCSkill skill);
    /// The trait's colour on the scanner; black for a value that is no trait.
    static Color getColor(NPCSkill skill);
    /// The member of exactly this name; GREED, silently, for any other text.
    static NPCSkill getNPCSkill(std::string_view text);
};

}  // namespace korv::data
