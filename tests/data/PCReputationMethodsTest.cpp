/*
 * Checks how reputation points map to named bands, how a change in points becomes plus or minus
 * signs, and how bands are parsed, named and coloured. Points run from 1 to 100, and both ends of
 * that range have their own check. Points and names that fit no band raise, while the colour
 * lookup falls back to black.
 */
#include <gtest/gtest.h>

#include "data/PCReputationMethods.h"

using namespace korv::data;

TEST(PCReputationMethodsTest, PointsFallIntoTheirBands) {
    // Both ends of each band are listed: 1 to 10, 11 to 40, 41 to 60, 61 to 90 and 91 to 100.
    // Moving a limit by one point breaks a row.
    const struct {
        int points;
        PCReputation level;
    } cases[] = {
        {1, PCReputation::CRIMINAL},      {10, PCReputation::CRIMINAL}, {11, PCReputation::DISHONEST},
        {40, PCReputation::DISHONEST},    {41, PCReputation::SUSPECT},  {60, PCReputation::SUSPECT},
        {61, PCReputation::HONEST},       {90, PCReputation::HONEST},   {91, PCReputation::RESPECTABLE},
        {100, PCReputation::RESPECTABLE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PCReputationMethods::GetReputationLevel(c.points), c.level) << c.points;
    EXPECT_EQ(PCReputationMethods::GetReputationLevel(PCReputationMethods::STARTING_REPUTATION_POINTS),
              PCReputation::HONEST);
    // 0 and 101 are the nearest values outside the range. The message has to repeat the points
    // passed in, so it is built from the loop value.
    for (int outside : {0, 101, -5}) {
        try {
            PCReputationMethods::GetReputationLevel(outside);
            FAIL() << outside;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Reputation " + std::to_string(outside) + " is out of bounds!");
        }
    }
    EXPECT_TRUE(PCReputationMethods::IsReputationAtMin(1));
    EXPECT_TRUE(PCReputationMethods::IsReputationAtMax(100));
    EXPECT_FALSE(PCReputationMethods::IsReputationAtMax(99));
}

TEST(PCReputationMethodsTest, ChangeTextHasOneToThreeSigns) {
    // The size of the change sets the number of signs: up to 9 gives one, 10 to 14 two, and 15 or
    // more three. Zero counts as a minus. The last row is the smallest int, whose positive
    // counterpart does not fit an int, so the thresholds must hold without negating it in that
    // type.
    const struct {
        int change;
        const char* text;
    } cases[] = {
        {9, "+"},    {1, "+"},   {0, "-"},    {-9, "-"},    {10, "++"},
        {-10, "--"}, {14, "++"}, {15, "+++"}, {-15, "---"}, {-2147483647 - 1, "---"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PCReputationMethods::GetReputationChangeText(c.change), c.text) << c.change;
}

TEST(PCReputationMethodsTest, ParsingNamesAndColours) {
    EXPECT_EQ(PCReputationMethods::GetPCReputationFromText("SUSPECT"), PCReputation::SUSPECT);
    try {
        // Names must match in case as well, and a wrong one raises; there is no default band.
        PCReputationMethods::GetPCReputationFromText("honest");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Reputation honest has an unknown name!");
    }
    EXPECT_EQ(PCReputationMethods::GetDescription(PCReputation::RESPECTABLE), "Respectable");
    EXPECT_EQ(PCReputationMethods::GetLocalizedDescription(PCReputation::HONEST),
              "notebookPcReputationHonest");
    EXPECT_EQ(PCReputationMethods::GetColor(PCReputation::CRIMINAL, false), Color::FromRgb(251, 21, 2));
    EXPECT_EQ(PCReputationMethods::GetColor(PCReputation::HONEST, true), Color::FromRgb(47, 96, 64));
    EXPECT_EQ(PCReputationMethods::GetColor(static_cast<PCReputation>(0), false), Color::FromRgb(0, 0, 0));
}
