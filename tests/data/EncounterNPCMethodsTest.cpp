/*
 * Builds a visit for each recurrent character and compares the resulting NPC with a table of fixed
 * traits. The visit obtains its data through a service interface, which a counting double
 * implements, so the tests see both the finished visit and what was requested on the way. Values
 * that are not characters must yield no visit and no trait draw, while names that cannot be parsed
 * raise an exception.
 */
#include <gtest/gtest.h>

#include "data/EncounterNPCMethods.h"
#include "data/NPCVisitServices.h"

using namespace korv::data;

namespace {

// Counts what a recurrent character's visit asks for; estimates must not be asked.
class CountingServices final : public NPCVisitServices {
public:
    int traitDraws = 0;
    int estimates = 0;
    std::vector<NPCSkill> GetVisibleNPCSkillsByInsight() override {
        ++traitDraws;
        return {NPCSkill::GREED};
    }
    int EstimatePriceForItem(const Item&, int, bool) override { return ++estimates; }
    // The increment comes first, so this returns true and still leaves a trace in the shared
    // counter. One check for zero therefore covers all three estimate calls.
    bool CheckFake() override { return ++estimates > 0; }
    const InventoryItem* GetInventoryItem(const std::string&) override {
        ++estimates;
        return nullptr;
    }
    std::string PresentationSpeech(const NPC&) override { return ""; }
};

}  // namespace

TEST(EncounterNPCMethodsTest, EachCharacterComesWithItsTraits) {
    struct Case {
        EncounterNPC character;
        int greed, competence;
        bool collector;
    };
    const Case cases[] = {
        {EncounterNPC::POLICEMAN, 2, 0, false},     {EncounterNPC::SPECIAL_AGENT, 0, 3, false},
        {EncounterNPC::MEXICAN_GUY, -2, -1, false}, {EncounterNPC::MAFIA_GUY, -1, -2, false},
        {EncounterNPC::MAFIA_BOSS, 3, 2, false},    {EncounterNPC::RANDAL, 2, 2, true},
        {EncounterNPC::MRSUCCESS, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.character)));
        // Created afresh for each character, so the expected single trait draw is counted per
        // visit and not summed over the table.
        CountingServices services;
        auto visit = EncounterNPCMethods::getNPCAssetInfo(c.character, "Officer", services);
        // Stops the test before the optional is dereferenced. The NPC reference below points into
        // this visit, which lives until the end of the iteration.
        ASSERT_TRUE(visit.has_value());
        const NPC& npc = visit->Npc();
        EXPECT_EQ(npc.Type(), NPCType::RECURRENT);
        EXPECT_EQ(npc.EncounterNPC(), c.character);
        EXPECT_EQ(npc.Greed(), c.greed);
        EXPECT_EQ(npc.Competence(), c.competence);
        EXPECT_FALSE(npc.Impatient());
        EXPECT_EQ(npc.Collector(), c.collector);
        EXPECT_EQ(npc.Generality().Id(), -1);
        EXPECT_EQ(npc.Generality().Name(), "Officer");
        EXPECT_EQ(npc.Generality().Surname(), "");
        EXPECT_EQ(npc.Generality().Sex(), Sex::M);
        EXPECT_EQ(services.traitDraws, 1);
        EXPECT_EQ(services.estimates, 0);
        EXPECT_EQ(visit->PcItemEstimatedPrice(), 0);
        ASSERT_TRUE(visit->NpcSkillList().has_value());
    }
}

TEST(EncounterNPCMethodsTest, NoCharacterGivesNoVisit) {
    CountingServices services;
    EXPECT_FALSE(EncounterNPCMethods::getNPCAssetInfo(EncounterNPC::NONE, "x", services).has_value());
    EXPECT_FALSE(
        EncounterNPCMethods::getNPCAssetInfo(static_cast<EncounterNPC>(9), "x", services).has_value());
    EXPECT_EQ(services.traitDraws, 0);
}

TEST(EncounterNPCMethodsTest, ParsingRaisesOnEmptyOrUnknownNames) {
    EXPECT_EQ(EncounterNPCMethods::GetEncounterNPC("MRSUCCESS"), EncounterNPC::MRSUCCESS);
    EXPECT_THROW(EncounterNPCMethods::GetEncounterNPC(""), std::invalid_argument);
    // The enumerator is RANDAL, so a name that differs only in case is refused.
    EXPECT_THROW(EncounterNPCMethods::GetEncounterNPC("Randal"), std::invalid_argument);
}
