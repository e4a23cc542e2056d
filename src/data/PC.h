#pragma once

#include <string>
#include <utility>

#include "data/PCSkill.h"
#include "data/RecordFields.h"

namespace korv::data {

/// The player character: the nickname and the four skills, each 0 to 9.
class PC : public RecordFields<PC> {
public:
    const std::string& Nickname() const { return nickname; }
    void SetNickname(std::string v) { nickname = std::move(v); }
    int Competence() const { return competence; }
    void SetCompetence(int v) { competence = v; }
    int Charisma() const { return charisma; }
    void SetCharisma(int v) { charisma = v; }
    int Insight() const { return insight; }
    void SetInsight(int v) { insight = v; }
    int Luck() const { return luck; }
    void SetLuck(int v) { luck = v; }

    /// The four skills added up: the player's share of the fame points.
    int SumOfCharacteristics() const;
    /// The skill's value; -1 for a value that is no skill.
    int GetPCSkillValue(PCSkill skill) const;
    /// True when some skill can take `increment` without passing the maximum.
    bool IsRandomSkillIncreasable(int increment) const;
    /// One of the skills that can take `increment`, drawn uniformly among them in member order
    /// (one draw). Throws std::logic_error, drawing nothing, when none can: test first.
    PCSkill GetRandomIncreasablePCSKill(int increment) const;
    /// One of the skills of at least `decrement`, drawn the same way. Throws when none is.
    PCSkill GetRandomDecreasablePCSKill(int decrement) const;

    std::string ToString() const;

private:
    friend RecordFields<PC>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("nickname", self.nickname);
        v("competence", self.competence);
        v("charisma", self.charisma);
        v("insight", self.insight);
        v("luck", self.luck);
    }

    std::string nickname;
    int competence = 0;
    int charisma = 0;
    int insight = 0;
    int luck = 0;
};

}  // namespace korv::data
