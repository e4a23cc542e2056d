/*
 * Exercises an encounter as a container of dialogue steps and conditions, and a dialogue as a
 * container of choices. Lookups by id return null when nothing matches, whereas asking for a
 * starting step that does not exist raises an error, as does adding a condition key twice.
 */
#include <gtest/gtest.h>

#include "data/Encounter.h"

using namespace korv::data;

namespace {

Dialogue Step(int id, bool isStart) {
    Dialogue dialogue;
    dialogue.SetId(id);
    dialogue.SetIsStart(isStart);
    return dialogue;
}

}  // namespace

// The first start step is the first one added, not the lowest id: content rows come in file order.
TEST(EncounterTest, StartingDialogueIsTheFirstStartStepInInsertionOrder) {
    // The ids are added in descending order on purpose: 30 is no start step, so 20 wins, while a
    // map sorted by key would reach 10 first.
    Encounter encounter;
    encounter.SetId(12);
    encounter.DialogueMap().Add(30, Step(30, false));
    encounter.DialogueMap().Add(20, Step(20, true));
    encounter.DialogueMap().Add(10, Step(10, true));
    EXPECT_EQ(encounter.GetStartingDialogue().Id(), 20);
    EXPECT_EQ(encounter.GetDialogue(10)->Id(), 10);
    EXPECT_EQ(encounter.GetDialogue(11), nullptr);
}

TEST(EncounterTest, AnEncounterWithoutStartStepRaisesWithItsId) {
    Encounter encounter;
    encounter.SetId(7);
    encounter.DialogueMap().Add(1, Step(1, false));
    try {
        encounter.GetStartingDialogue();
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No starting dialogue available for encounter id 7");
    }
}

TEST(EncounterTest, ConditionsKeepOneValuePerKeyInOrder) {
    Encounter encounter;
    encounter.ConditionMap().Add(EncounterConditionKey::DAY_PASSED, "30");
    encounter.ConditionMap().Add(EncounterConditionKey::OUTCOME, "POLICE1_OK");
    EXPECT_THROW(encounter.ConditionMap().Add(EncounterConditionKey::OUTCOME, "POLICE2_PAID"),
                 std::invalid_argument);
    // The rejected duplicate must leave the first value, POLICE1_OK, untouched.
    EXPECT_NE(encounter.ToString().find("conditionMap={DAY_PASSED=30,OUTCOME=POLICE1_OK}"),
              std::string::npos);
}

TEST(EncounterTest, DialogueFindsItsChoiceById) {
    Dialogue dialogue;
    DialogueChoice first, second;
    first.SetId(4);
    second.SetId(9);
    second.SetNextDialogueId(DialogueChoice::NEXT_DIALOGUE_FINAL_ID);
    // The braces copy both choices, so their ids must be set before this call.
    dialogue.SetChoiceList({first, second});
    ASSERT_NE(dialogue.GetChoice(9), nullptr);
    EXPECT_EQ(dialogue.GetChoice(9)->NextDialogueId(), -1);
    EXPECT_EQ(dialogue.GetChoice(5), nullptr);
}
