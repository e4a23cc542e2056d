/*
 * Walks every outcome in the enum and checks its visibility against a list of the hidden ones,
 * then checks that a number outside the enum raises an error. Driving the loop from the enum's own
 * entries means that a newly added outcome is tested without editing the loop.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/EncounterOutcomeMethods.h"

using namespace korv::data;

TEST(EncounterOutcomeMethodsTest, VisibilityTableSortsEveryOutcome) {
    using enum EncounterOutcome;
    const std::set<EncounterOutcome> hidden = {POLICE_FAKE_AGREEMENT_KO,
                                               MAFIA1_OK,
                                               MAFIA_BOSS1,
                                               MAFIA_BOSS2,
                                               MAFIA_BOSS3,
                                               MAFIA_BOSS_FAKE,
                                               BOSS_IN_JAIL,
                                               POLICE_BOSS_AGREEMENT_KO,
                                               MAFIA_MAKE_DECISION_OK,
                                               MAFIA_MAKE_DECISION_KO,
                                               MAFIA_FAKE_TRAFFIC_KO,
                                               POLICE_PROTECTION_KO,
                                               RESPECTABLE_PRIZE_OK,
                                               RESPECTABLE_PRIZE_KO,
                                               POLICE_PATROL_KO,
                                               NO_MORE_POLICE_PATROL,
                                               POLICE_PATROL_NOT_REMOVED};
    int visible = 0;
    for (const auto& entry : EnumEntries<EncounterOutcome>()) {
        SCOPED_TRACE(std::string(entry.name));
        const bool shown = EncounterOutcomeMethods::IsVisibleToPlayer(entry.value);
        EXPECT_EQ(shown, !hidden.contains(entry.value));
        // Independent of the hidden list: adding a RANDAL_ outcome to that list would satisfy the
        // comparison above but still fail here.
        if (entry.name.starts_with("RANDAL_")) {
            EXPECT_TRUE(shown);
        }
        visible += shown;
    }
    // With the 17 hidden outcomes this fixes the enum at 53 members. A new visible outcome raises
    // the count to 37, so this number must be updated deliberately along with the enum.
    EXPECT_EQ(visible, 36);
    EXPECT_TRUE(EncounterOutcomeMethods::IsVisibleToPlayer(RANDAL_TURRETS_NOT_INSTALLED));
    EXPECT_FALSE(EncounterOutcomeMethods::IsVisibleToPlayer(BOSS_IN_JAIL));
}

TEST(EncounterOutcomeMethodsTest, AValueThatIsNoMemberHasNoVisibility) {
    try {
        EncounterOutcomeMethods::IsVisibleToPlayer(static_cast<EncounterOutcome>(6));
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown visibility for EncounterOutcome 6");
    }
}
