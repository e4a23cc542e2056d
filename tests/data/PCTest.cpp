/*
 * Checks the player character's four skills, the random choice of a skill to raise or lower, the
 * test nicknames and the order of the saved fields. The choice first collects the skills that can
 * take the whole change and then draws one index into that list, so the tests script the draws to
 * fix the result.
 */
#include <gtest/gtest.h>

#include "FieldNames.h"
#include "data/GlobalConstants.h"
#include "data/PC.h"
#include "data/RandomStream.h"
#include "data/Utils.h"

using namespace korv::data;

namespace {

// Four plain ints are easy to swap: the order is competence, charisma, insight, luck.
PC MakePC(int competence, int charisma, int insight, int luck) {
    PC pc;
    pc.SetCompetence(competence);
    pc.SetCharisma(charisma);
    pc.SetInsight(insight);
    pc.SetLuck(luck);
    return pc;
}

}  // namespace

TEST(PCTest, SkillValuesAndTheirSum) {
    const PC pc = MakePC(1, 2, 3, 4);
    EXPECT_EQ(pc.SumOfCharacteristics(), 10);
    EXPECT_EQ(pc.GetPCSkillValue(PCSkill::INSIGHT), 3);
    // An unknown skill answers -1 and does not raise.
    EXPECT_EQ(pc.GetPCSkillValue(static_cast<PCSkill>(7)), -1);
    EXPECT_EQ(PC().ToString(), "PC [nickname=, competence=0, charisma=0, insight=0, luck=0]");
}

TEST(PCTest, OnlyASkillWithRoomIsDrawnAndTheDrawIsOneRange) {
    // Skills stop at 9, so only insight has room: 8 + 1 fits, but 8 + 2 would be 10.
    const PC pc = MakePC(9, 9, 8, 9);
    EXPECT_TRUE(pc.IsRandomSkillIncreasable(1));
    EXPECT_FALSE(pc.IsRandomSkillIncreasable(2));
    ScriptedRandom scripted;
    // Even with a single candidate one number is drawn, so the script needs this entry.
    scripted.PushRange(0);
    ScopedRandomStream scope(scripted);
    EXPECT_EQ(pc.GetRandomIncreasablePCSKill(1), PCSkill::INSIGHT);
    EXPECT_EQ(scripted.DrawCount(), 1);
}

TEST(PCTest, CandidatesAreInMemberOrder) {
    const PC pc = MakePC(2, 9, 0, 5);
    ScriptedRandom scripted;
    // The numbers are indexes into the candidates, not skill numbers. Raising by 1 leaves out
    // charisma, already at 9; lowering by 2 leaves out insight at 0 but keeps competence, since 2
    // - 2 is still allowed.
    scripted.PushRange(2).PushRange(1).PushRange(2);
    ScopedRandomStream scope(scripted);
    EXPECT_EQ(pc.GetRandomIncreasablePCSKill(1), PCSkill::LUCK);      // COMPETENCE, INSIGHT, LUCK
    EXPECT_EQ(pc.GetRandomDecreasablePCSKill(2), PCSkill::CHARISMA);  // COMPETENCE, CHARISMA, LUCK
    EXPECT_EQ(pc.GetRandomDecreasablePCSKill(2), PCSkill::LUCK);
    EXPECT_EQ(scripted.Remaining(), 0u);
}

TEST(PCTest, NoQualifyingSkillRaisesWithoutADraw) {
    const PC full = MakePC(9, 9, 9, 9);
    EXPECT_FALSE(full.IsRandomSkillIncreasable(1));
    ScriptedRandom scripted;
    ScopedRandomStream scope(scripted);
    EXPECT_THROW(full.GetRandomIncreasablePCSKill(1), std::logic_error);
    // A new character has every skill at 0, so nothing can be lowered.
    EXPECT_THROW(PC().GetRandomDecreasablePCSKill(1), std::logic_error);
    EXPECT_EQ(scripted.DrawCount(), 0);
}

TEST(TestNicknamesTest, MatchIsUpperCasedAndExact) {
    EXPECT_TRUE(Utils::IsTestNickname("QMZRV"));
    EXPECT_TRUE(Utils::IsTestNickname("wupxl"));
    EXPECT_TRUE(Utils::IsTestNickname("qMzRv"));
    // The input is upper-cased but not trimmed, so one trailing space prevents a match.
    EXPECT_FALSE(Utils::IsTestNickname("QMZRV "));
    EXPECT_FALSE(Utils::IsTestNickname(""));
    EXPECT_FALSE(Utils::IsTestNickname("Player"));
}

TEST(TestNicknamesTest, TheSettingDecidesWhichNicknamesAreTests) {
    // The list is shared by the whole process, so a copy is kept and put back. The checks in
    // between use EXPECT, which carries on after a failure, so the restore is still reached.
    const std::vector<std::string> defaults = GlobalConstants::TEST_NICK_LIST();
    GlobalConstants::SetTestNickList({"TESTER"});
    EXPECT_TRUE(Utils::IsTestNickname("tester"));
    EXPECT_FALSE(Utils::IsTestNickname("QMZRV"));
    GlobalConstants::SetTestNickList(defaults);
    EXPECT_TRUE(Utils::IsTestNickname("QMZRV"));
}

TEST(PCTest, SavedFieldsInDeclarationOrder) {
    EXPECT_EQ(FieldNames(PC()),
              (std::vector<std::string>{"nickname", "competence", "charisma", "insight", "luck"}));
}
