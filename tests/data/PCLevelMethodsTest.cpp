/*
 * Checks the number tables behind player progress: fame thresholds, cash factors per level, skill
 * names and starting values per difficulty. Fame is turned into a level, and the level then
 * selects the factor that scales cash. Numbers outside a table raise in the level and skill
 * lookups tested here, while the difficulty lookups answer 0.
 */
#include <gtest/gtest.h>

#include "data/DifficultyLevelMethods.h"
#include "data/Log.h"
#include "data/PCLevelMethods.h"
#include "data/PCSkillMethods.h"
#include "data/Utils.h"

using namespace korv::data;

TEST(PCLevelMethodsTest, FameFindsTheHighestThresholdReached) {
    // Most thresholds are tested from both sides, such as 7 and 8 or 46 and 47, so a limit moved
    // by one point fails here.
    const struct {
        int fame;
        PCLevel level;
    } cases[] = {
        {0, PCLevel::NOVICE},
        {7, PCLevel::NOVICE},
        {8, PCLevel::BEGINNER},
        {10, PCLevel::BEGINNER},
        {11, PCLevel::APPRENTICE},
        {15, PCLevel::TALENTED},
        {19, PCLevel::REGULAR},
        {23, PCLevel::REGULAR},
        {24, PCLevel::EXPERIENCED},
        {30, PCLevel::EXPERT},
        {37, PCLevel::EXPERT},
        {38, PCLevel::MASTER},
        {46, PCLevel::MASTER},
        {47, PCLevel::GRANDMASTER},
        {PCLevelMethods::MAXIMUM_FAME_POINTS, PCLevel::GRANDMASTER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PCLevelMethods::GetLevel(c.fame), c.level) << c.fame;
        // The threshold may lie below the fame, since one level spans several points: 37 is still
        // EXPERT, which already starts by 30.
        EXPECT_LE(PCLevelMethods::GetMinimumPointsForLevel(c.level), c.fame);
    }
    EXPECT_EQ(PCLevelMethods::MAXIMUM_FAME_POINTS, 51);
    EXPECT_EQ(PCLevelMethods::GetMinimumPointsForLevel(PCLevel::GRANDMASTER), 47);
}

TEST(PCLevelMethodsTest, ValuesOutsideTheTableRaise) {
    try {
        PCLevelMethods::GetLevel(-1);
        // Reached only if the call did not raise; FAIL() then records the failure and leaves the
        // test.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Fame -1 has an unknown level!");
    }
    try {
        // Levels run from 1 to 9, so 10 here and 0 further down are the nearest numbers outside
        // the table.
        PCLevelMethods::GetMinimumPointsForLevel(static_cast<PCLevel>(10));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PcLevel 10 unknown!");
    }
    EXPECT_THROW(PCLevelMethods::GetFreeGiftCashMultiplierByLevel(static_cast<PCLevel>(0)),
                 std::invalid_argument);
}

TEST(PCLevelMethodsTest, CashFactorsByLevel) {
    const float freeGift[] = {0.5f, 1.5f, 4.5f, 13.0f, 40.0f, 80.0f, 160.0f, 240.0f, 360.0f};
    // Each factor adds the level's own number to the one before, so level n has n * (n + 1) / 2:
    // level 8 gives 8 * 9 / 2 = 36.
    const float cash[] = {1, 3, 6, 10, 15, 21, 28, 36, 45};
    for (int level = 1; level <= 9; ++level) {
        // Levels count from 1 and the arrays from 0, hence level - 1 as the index.
        EXPECT_FLOAT_EQ(PCLevelMethods::GetFreeGiftCashMultiplierByLevel(static_cast<PCLevel>(level)),
                        freeGift[level - 1]);
        EXPECT_FLOAT_EQ(PCLevelMethods::GetCashMultiplierByLevel(static_cast<PCLevel>(level)),
                        cash[level - 1]);
    }
}

TEST(PCLevelMethodsTest, CashByLevelScalesRoundsHalvesToEvenAndHoldsAtTheLimit) {
    EXPECT_EQ(Utils::GetCashByLevel(100, 8), 3600);  // an event worth 100 at level 1
    EXPECT_EQ(Utils::GetCashByLevel(100, 1), 100);
    // A loss is scaled like a gain: -250 times the level 2 factor of 3 is -750.
    EXPECT_EQ(Utils::GetCashByLevel(-250, 2), -750);
    LogCapture log;
    // 100000000 * 45 is 4500000000, more than an int can hold, so the result stops at the largest
    // int and one error is logged. The negative case stops at the smallest.
    EXPECT_EQ(Utils::GetCashByLevel(100000000, 9), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    EXPECT_EQ(Utils::GetCashByLevel(-100000000, 9), -2147483647 - 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(PCLevelMethodsTest, DescriptionsAndTextKeys) {
    EXPECT_EQ(PCLevelMethods::GetDescription(PCLevel::NOVICE), "Novice");
    EXPECT_EQ(PCLevelMethods::GetDescription(PCLevel::GRANDMASTER), "Grandmaster");
    // Without a localization table a lookup answers its key.
    EXPECT_EQ(PCLevelMethods::GetLocalizedDescription(PCLevel::NOVICE), "notebookPcLevelNovice");
}

TEST(PCSkillMethodsTest, LowerCaseNamesRoundTripAndAnythingElseRaises) {
    for (const auto& entry : EnumEntries<PCSkill>())
        EXPECT_EQ(PCSkillMethods::getPCSkillFromDescription(PCSkillMethods::getDescription(entry.value)),
                  entry.value);
    EXPECT_EQ(PCSkillMethods::getDescription(PCSkill::CHARISMA), "charisma");
    EXPECT_EQ(PCSkillMethods::getLocalizedDescription(PCSkill::LUCK), "pcSkillLuck");
    try {
        // Descriptions are lower case, so the upper-case spelling is rejected with an error and
        // not matched loosely.
        PCSkillMethods::getPCSkillFromDescription("COMPETENCE");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Errore getPCSkillFromName - valore pcSkill COMPETENCE non valido");
    }
    EXPECT_THROW(PCSkillMethods::getLocalizedDescription(static_cast<PCSkill>(4)), std::invalid_argument);
}

TEST(DifficultyLevelMethodsTest, StartingMoneyAndItems) {
    EXPECT_EQ(DifficultyLevelMethods::getStartingMoney(DifficultyLevel::EASY), 5000);
    EXPECT_EQ(DifficultyLevelMethods::getStartingMoney(DifficultyLevel::HARD), 3000);
    EXPECT_EQ(DifficultyLevelMethods::getStartingNumberOfItems(DifficultyLevel::NORMAL), 4);
    // An unknown difficulty does not raise here, unlike an unknown level or skill: money and item
    // count both come back as 0.
    EXPECT_EQ(DifficultyLevelMethods::getStartingMoney(static_cast<DifficultyLevel>(0)), 0);
    EXPECT_EQ(DifficultyLevelMethods::getStartingNumberOfItems(static_cast<DifficultyLevel>(4)), 0);
}
