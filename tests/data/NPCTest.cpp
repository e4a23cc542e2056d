/*
 * Checks the defaults, lookups and name parsing of customer data, from sprite slots and traits to
 * sex and full names. The tests share no objects; those about parsing hold a LogCapture while they
 * parse, so they can check both the value returned and whether a fallback left an error line.
 */
#include <gtest/gtest.h>

#include "data/Log.h"
#include "data/NPC.h"
#include "data/NPCSkillMethods.h"
#include "data/SexMethods.h"

using namespace korv::data;

TEST(NPCTest, ANewCustomerIsABuyerWithAnEmptyFigure) {
    const NPC npc;
    EXPECT_TRUE(npc.isBuyer());
    EXPECT_FALSE(npc.isSeller());
    // ASSERT ends the test on a wrong size. With an empty list the loop below would check nothing
    // and still pass.
    ASSERT_EQ(npc.SpritePositions().size(), 14u);
    for (int sprite : npc.SpritePositions())
        EXPECT_EQ(sprite, -1);
    for (NPCModel model : npc.ModelPositions())
        EXPECT_EQ(model, NPCModel::NEUTRALE);
    EXPECT_EQ(npc.EncounterNPC(), EncounterNPC::NONE);
    EXPECT_TRUE(npc.Item().Authentic());
}

TEST(NPCTest, RolesAndTraits) {
    NPC npc;
    // A recurrent customer is neither buyer nor seller, so a false isBuyer() must not be read as
    // "seller".
    npc.SetType(NPCType::RECURRENT);
    EXPECT_FALSE(npc.isBuyer());
    EXPECT_FALSE(npc.isSeller());
    npc.SetGreed(-3);
    npc.SetCompetence(2);
    npc.SetImpatient(true);
    npc.SetCollector(false);
    EXPECT_EQ(npc.GetNPCSkillInt(NPCSkill::GREED), -3);
    EXPECT_EQ(npc.GetNPCSkillInt(NPCSkill::COMPETENCE), 2);
    // A trait asked for as the wrong kind answers a fixed value and does not raise: the yes/no
    // IMPATIENCE gives -1 as a number, and the numeric GREED gives false as a yes/no.
    EXPECT_EQ(npc.GetNPCSkillInt(NPCSkill::IMPATIENCE), -1);
    EXPECT_TRUE(npc.GetNPCSkillBool(NPCSkill::IMPATIENCE));
    EXPECT_FALSE(npc.GetNPCSkillBool(NPCSkill::COLLECTOR));
    EXPECT_FALSE(npc.GetNPCSkillBool(NPCSkill::GREED));
    EXPECT_EQ(NPC::GetBuySellColor(NPCType::SELLER), Color::FromRgb(255, 0, 0));
    EXPECT_EQ(NPC::GetBuySellColor(NPCType::RECURRENT), Color::FromRgb(36, 143, 41));
}

TEST(NPCTest, BasicInfoListsEverySlot) {
    NPC npc;
    // The slot's number is the index into both lists, so sprite 4 and its model must be written at
    // the same position to print as one entry.
    npc.SpritePositions()[static_cast<int>(NPCSpriteSlot::EARS)] = 4;
    npc.ModelPositions()[static_cast<int>(NPCSpriteSlot::EARS)] = NPCModel::RIBELLE;
    const std::string text = npc.ToStringBasicInfo();
    EXPECT_NE(text.find("BODY=-1/NEUTRALE || "), std::string::npos) << text;
    EXPECT_NE(text.find("EARS=4/RIBELLE || "), std::string::npos) << text;
    EXPECT_EQ(text.find("estimatedPrice"), std::string::npos);
}

TEST(NPCSkillMethodsTest, NamesColoursAndTheGreedFallback) {
    EXPECT_EQ(NPCSkillMethods::getDescription(NPCSkill::IMPATIENCE), "impatience");
    EXPECT_EQ(NPCSkillMethods::getColor(NPCSkill::COLLECTOR), Color::FromRgb(188, 32, 170));
    EXPECT_EQ(NPCSkillMethods::getColor(static_cast<NPCSkill>(9)), Color::FromRgb(0, 0, 0));
    LogCapture log;
    EXPECT_EQ(NPCSkillMethods::getNPCSkill("COLLECTOR"), NPCSkill::COLLECTOR);
    EXPECT_EQ(NPCSkillMethods::getNPCSkill("greed"), NPCSkill::GREED);
    // GREED is a real skill as well as the fallback, so a caller cannot tell from the result that
    // the text was unknown.
    EXPECT_EQ(NPCSkillMethods::getNPCSkill("unknown"), NPCSkill::GREED);
    EXPECT_EQ(NPCSkillMethods::getNPCSkill(""), NPCSkill::GREED);
    EXPECT_TRUE(log.Lines().empty());  // the fallback is silent
}

TEST(SexMethodsTest, ParsesExactNamesAndFallsBackToMWithALog) {
    LogCapture log;
    EXPECT_EQ(SexMethods::getSex("F"), Sex::F);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SexMethods::getSex(""), Sex::M);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // Clearing restarts the count, so the two lines expected next belong to "f" alone: the failed
    // lookup first, then the parser's own line. Empty text gave just one.
    log.Clear();
    EXPECT_EQ(SexMethods::getSex("f"), Sex::M);
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Lines()[0].message, "Cannot parse sex Requested value 'f' was not found.");
    EXPECT_EQ(log.Lines()[1].message, "Cannot parse sex f");
}

TEST(GeneralityTest, NamesForScreensAndDebugTexts) {
    Generality generality;
    generality.SetName("Ada");
    generality.SetSurname("Rossi");
    generality.SetSex(Sex::F);
    EXPECT_EQ(generality.Id(), 0);
    EXPECT_EQ(generality.getFullName(), "Ada Rossi");
    EXPECT_EQ(generality.getDescription(), "Ada Rossi (F)");
}
