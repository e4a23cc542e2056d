/*
 * Reads the player's skills by enum member and draws a random one that a change still fits. Both
 * draws go through DrawSkill and differ only in the test they hand it. No skill is changed here;
 * the caller applies the change to the skill returned.
 */
#include "data/PC.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include "data/DebugText.h"
#include "data/RandomStream.h"

namespace korv::data {

namespace {

// The skill maximum of the player rules; a random change never passes it.
constexpr int SKILL_MAXIMUM = 9;

// Gathers the qualifying skills first and draws once among them, so no draw is wasted on a skill
// that fails the test. `what` only completes the error message.
PCSkill DrawSkill(const PC& pc, const std::function<bool(int value)>& qualifies, const char* what) {
    std::vector<PCSkill> candidates;
    for (const auto& entry : EnumEntries<PCSkill>())
        if (qualifies(pc.GetPCSkillValue(entry.value)))
            candidates.push_back(entry.value);
    if (candidates.empty())
        throw std::logic_error(std::string("No skill can be ") + what + " for " + pc.ToString());
    // The size is passed as the upper bound, which relies on Range excluding it.
    return candidates[RandomStream::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

int PC::SumOfCharacteristics() const {
    return competence + charisma + insight + luck;
}

int PC::GetPCSkillValue(PCSkill skill) const {
    switch (skill) {
        case PCSkill::COMPETENCE:
            return competence;
        case PCSkill::CHARISMA:
            return charisma;
        case PCSkill::INSIGHT:
            return insight;
        case PCSkill::LUCK:
            return luck;
    }
    return -1;
}

// Keep this test equal to the one in GetRandomIncreasablePCSKill: a true result promises that its
// draw finds a candidate. With an increment of 2, a skill at 7 passes and one at 8 does not.
bool PC::IsRandomSkillIncreasable(int increment) const {
    for (const auto& entry : EnumEntries<PCSkill>())
        if (GetPCSkillValue(entry.value) + increment <= SKILL_MAXIMUM)
            return true;
    return false;
}

PCSkill PC::GetRandomIncreasablePCSKill(int increment) const {
    return DrawSkill(
        *this, [increment](int value) { return value + increment <= SKILL_MAXIMUM; }, "increased");
}

PCSkill PC::GetRandomDecreasablePCSKill(int decrement) const {
    // A skill may fall to exactly 0: a decrement of 2 accepts a value of 2 but not 1.
    return DrawSkill(
        *this, [decrement](int value) { return value >= decrement; }, "decreased");
}

std::string PC::ToString() const {
    return DebugText("PC")
        .Add("nickname", nickname)
        .Add("competence", competence)
        .Add("charisma", charisma)
        .Add("insight", insight)
        .Add("luck", luck)
        .Str();
}

}  // namespace korv::data
