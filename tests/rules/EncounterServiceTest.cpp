/*
 * Checks the rules of story encounters: which conditions hold, what an answer's effect changes,
 * when the next encounter is due, which one is chosen and how bad content is reported. Conditions
 * and effects are tables whose rows run in a new World, so no row inherits cash, items or outcomes
 * from another. The service is static and works on the current game, story content, counter and
 * random stream, so a test installs these before calling it. Scheduling and choice use scripted
 * draws where the exact result matters and seeded ones where a range is enough. Content is
 * validated at its first use, before an encounter is picked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "StoryFixtures.h"
#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "rules/EncounterService.h"

using namespace korv;
using data::DialogueChoiceConditionKey;
using data::DialogueChoiceEffectKey;
using data::EmployeeType;
using data::EncounterConditionKey;
using data::EncounterOutcome;
using data::Rarity;
using rules::EncounterService;
using rules::test::MakeEncounter;

namespace {

// A new game with its own story content, analytics record and log, so a check on recorded events
// or messages can't be met by an earlier World.
struct World : rules::test::StoryGame {
    // Replaces the content rather than adding to it. The list is taken by value and its elements
    // moved into shared const objects, so an encounter the test keeps is a separate copy and
    // changing it later has no effect on the story.
    void Use(std::vector<data::Encounter> encounters) {
        story.encounters.clear();
        for (auto& encounter : encounters)
            story.encounters.push_back(std::make_shared<const data::Encounter>(std::move(encounter)));
    }

    rules::test::FakeStoryContent story;
    // Refers to `story` and so must come after it; in reverse destruction order the registration
    // is undone first. The same holds for the analytics pair below.
    rules::ScopedStoryContent scopedStory{story};
    data::RecordingAnalyticsSink analytics;
    data::ScopedAnalyticsSink scopedAnalytics{analytics};
    data::LogCapture log;
};

using Arrange = std::function<void(World&)>;

}  // namespace

TEST(EncounterServiceTest, EncounterConditionKeys) {
    // A new game: day 0, cash 100,000, reputation 61 (HONEST), level NOVICE (1), no items, no staff.
    const struct {
        EncounterConditionKey key;
        // Read according to the key: a number, the exact name of an enum value, or nothing. Blanks
        // around a number are accepted, as the " 0 " row shows.
        const char* value;
        // Left empty where the new game already is the situation to test.
        Arrange setup;
        // Limits are inclusive: 100,000 in cash meets "100000" but not "100001". REPUTATION asks
        // for that very band, so 91 is no longer HONEST, while the MIN and MAX keys compare the
        // order of the bands. The rarity keys are exact as well: a legendary piece doesn't count
        // as an epic one.
        bool holds;
    } cases[] = {
        {EncounterConditionKey::OUTCOME, "POLICE1_OK", {}, false},
        {EncounterConditionKey::OUTCOME, "POLICE1_OK",
         [](auto& t) { t.Game().AddEncounterOuctome(EncounterOutcome::POLICE1_OK); }, true},
        {EncounterConditionKey::NOT_OUTCOME, "POLICE1_OK", {}, true},
        {EncounterConditionKey::ENCOUNTER, "3", [](auto& t) { t.Game().AddCompletedEncounter(3); }, true},
        {EncounterConditionKey::ENCOUNTER, "3", {}, false},
        {EncounterConditionKey::CASH, "100000", {}, true},
        {EncounterConditionKey::CASH, "100001", {}, false},
        {EncounterConditionKey::DAY_PASSED, "1", [](auto& t) { t.Game().IncrementDay(); }, true},
        {EncounterConditionKey::DAY_PASSED, "2", [](auto& t) { t.Game().IncrementDay(); }, false},
        {EncounterConditionKey::REPUTATION, "HONEST", {}, true},
        {EncounterConditionKey::REPUTATION, "HONEST", [](auto& t) { t.Game().SetReputation(91); }, false},
        {EncounterConditionKey::ITEM, "2", [](auto& t) { t.Own(Rarity::COMMON), t.Own(Rarity::COMMON); },
         true},
        {EncounterConditionKey::ITEM, "2", [](auto& t) { t.Own(Rarity::COMMON); }, false},
        {EncounterConditionKey::HAS_FAKES, "",
         [](auto& t) { t.Own(Rarity::COMMON, data::Quality::GOOD, true); }, true},
        {EncounterConditionKey::HAS_FAKES, "", [](auto& t) { t.Own(Rarity::COMMON); }, false},
        {EncounterConditionKey::HAS_NO_FAKES, "", [](auto& t) { t.Own(Rarity::COMMON); }, true},
        {EncounterConditionKey::REPUTATION_MIN, "HONEST", {}, true},
        {EncounterConditionKey::REPUTATION_MIN, "RESPECTABLE", {}, false},
        {EncounterConditionKey::REPUTATION_MAX, "SUSPECT", {}, false},
        {EncounterConditionKey::REPUTATION_MAX, "SUSPECT", [](auto& t) { t.Game().SetReputation(41); }, true},
        {EncounterConditionKey::HAS_EMP, "1", [](auto& t) { t.Employ(EmployeeType::CLERK); }, true},
        {EncounterConditionKey::HAS_EMP, "1", {}, false},
        {EncounterConditionKey::HAS_EPIC_ITEM, "", [](auto& t) { t.Own(Rarity::EPIC); }, true},
        {EncounterConditionKey::HAS_EPIC_ITEM, "", [](auto& t) { t.Own(Rarity::LEGENDARY); }, false},
        {EncounterConditionKey::HAS_LEGENDARY_ITEM, "", [](auto& t) { t.Own(Rarity::LEGENDARY); }, true},
        {EncounterConditionKey::HAS_MYTHIC_ITEM, "", [](auto& t) { t.Own(Rarity::MYTHIC); }, true},
        {EncounterConditionKey::HAS_NO_EPIC_ITEMS, "", [](auto& t) { t.Own(Rarity::EPIC); }, false},
        {EncounterConditionKey::HAS_NO_LEGENDARY_ITEMS, "", {}, true},
        {EncounterConditionKey::HAS_NO_MYTHIC_ITEMS, "", [](auto& t) { t.Own(Rarity::MYTHIC); }, false},
        {EncounterConditionKey::HAS_A_BRAINWASHER, "", [](auto& t) { t.Employ(EmployeeType::BRAINWASHER); },
         true},
        {EncounterConditionKey::HAS_A_BRAINWASHER, "", [](auto& t) { t.Employ(EmployeeType::EXPERT); },
         false},
        {EncounterConditionKey::MIN_LEVEL, "1", {}, true},
        {EncounterConditionKey::MIN_LEVEL, "2", {}, false},
        {EncounterConditionKey::MAX_LEVEL, "1", {}, true},
        {EncounterConditionKey::MAX_LEVEL, " 0 ", {}, false},
    };
    for (const auto& c : cases) {
        // Built per row, because the setups add items, staff and outcomes that would change the
        // answers of later rows.
        World fresh;
        if (c.setup)
            c.setup(fresh);
        // Names the row in a failure message. The text is appended as a C string, so a row without
        // a value needs "" and not a null pointer.
        SCOPED_TRACE(data::EnumToString(c.key) + " " + c.value);
        EXPECT_EQ(EncounterService::CheckEncounterCondition(c.key, c.value), c.holds);
    }
}

namespace {

// Has the signature of a setup, so tables can name it directly. The ASSERT ends just this helper,
// not the calling test, and requires a void return type.
void MakeBeginner(World& w) {
    data::PC& pc = w.Game().Pc();
    // Four skills at 2 make level 2, at which level cash counts three times.
    pc.SetCompetence(2), pc.SetCharisma(2), pc.SetInsight(2), pc.SetLuck(2);
    ASSERT_EQ(w.Game().Level(), data::PCLevel::BEGINNER);
}

}  // namespace

// The same scheme for the conditions on a single answer. HAS_BRAINWASHER_POWER looks at the uses
// available, not at the staff: one use is enough without a brainwasher employed. HAS_LUCK "1"
// holds with the player's own luck at 0, because the LUCK employee's bonus is counted.
TEST(EncounterServiceTest, ChoiceConditionKeys) {
    const struct {
        DialogueChoiceConditionKey key;
        // As with encounters, a number, an enum name or an empty text, depending on the key.
        const char* value;
        Arrange setup;
        bool holds;
    } cases[] = {
        {DialogueChoiceConditionKey::NONE, "", {}, true},
        {DialogueChoiceConditionKey::ALWAYS, "", {}, true},
        {DialogueChoiceConditionKey::NEVER, "", {}, false},
        {DialogueChoiceConditionKey::OUTCOME, "MAFIA1_OK", {}, false},
        {DialogueChoiceConditionKey::NOT_OUTCOME, "MAFIA1_OK",
         [](auto& w) { w.Game().AddEncounterOuctome(EncounterOutcome::MAFIA1_OK); }, false},
        {DialogueChoiceConditionKey::HAS_BRAINWASHER_POWER, "", {}, false},
        {DialogueChoiceConditionKey::HAS_BRAINWASHER_POWER, "",
         [](auto& w) { w.Game().SetBrainwashAvailable(1); }, true},
        {DialogueChoiceConditionKey::HAS_CASH, "100000", {}, true},
        {DialogueChoiceConditionKey::HAS_CASH, "100001", {}, false},
        {DialogueChoiceConditionKey::HAS_FAKES, "",
         [](auto& w) { w.Own(Rarity::RARE, data::Quality::GOOD, true); }, true},
        {DialogueChoiceConditionKey::HAS_NO_FAKES, "",
         [](auto& w) { w.Own(Rarity::RARE, data::Quality::GOOD, true); }, false},
        // The current skill counts the employees' bonus.
        {DialogueChoiceConditionKey::HAS_CHARISMA, "1", {}, false},
        {DialogueChoiceConditionKey::HAS_CHARISMA, "1", [](auto& w) { w.Game().Pc().SetCharisma(1); }, true},
        {DialogueChoiceConditionKey::HAS_COMPETENCE, "2", [](auto& w) { w.Game().Pc().SetCompetence(2); },
         true},
        {DialogueChoiceConditionKey::HAS_INSIGHT, "2", [](auto& w) { w.Game().Pc().SetInsight(1); }, false},
        {DialogueChoiceConditionKey::HAS_LUCK, "1", [](auto& w) { w.Employ(EmployeeType::LUCK); }, true},
        {DialogueChoiceConditionKey::MIN_LEVEL, "2", MakeBeginner, true},
        {DialogueChoiceConditionKey::MAX_LEVEL, "1", MakeBeginner, false},
        {DialogueChoiceConditionKey::HAS_EPIC_ITEMS, "", [](auto& w) { w.Own(Rarity::EPIC); }, true},
        {DialogueChoiceConditionKey::HAS_NO_EPIC_ITEMS, "", [](auto& w) { w.Own(Rarity::EPIC); }, false},
        {DialogueChoiceConditionKey::HAS_LEGENDARY_ITEMS, "", {}, false},
        {DialogueChoiceConditionKey::HAS_NO_LEGENDARY_ITEMS, "", {}, true},
        {DialogueChoiceConditionKey::HAS_MYTHIC_ITEMS, "", [](auto& w) { w.Own(Rarity::MYTHIC); }, true},
        {DialogueChoiceConditionKey::HAS_NO_MYTHIC_ITEMS, "", {}, true},
        {DialogueChoiceConditionKey::REPUTATION_MIN, "HONEST", {}, true},
        {DialogueChoiceConditionKey::REPUTATION_MAX, "DISHONEST", {}, false},
        {DialogueChoiceConditionKey::HAS_ITEM, "1", [](auto& w) { w.Own(Rarity::COMMON); }, true},
        {DialogueChoiceConditionKey::HAS_NOT_ITEM, "1", {}, true},
        {DialogueChoiceConditionKey::HAS_NOT_ITEM, "1", [](auto& w) { w.Own(Rarity::COMMON); }, false},
    };
    for (const auto& c : cases) {
        // Made before the setup and dropped at the end of the row, so the employees and items of
        // one case can't satisfy the next.
        World w;
        if (c.setup)
            c.setup(w);
        SCOPED_TRACE(data::EnumToString(c.key) + " " + c.value);
        EXPECT_EQ(EncounterService::IsDialogueChoiceConditionVerified(c.key, c.value), c.holds);
    }
}

// Two kinds of error are kept apart: a key that exists but has no rule raises a runtime_error, a
// value that can't be read raises an error of its own. Neither is treated as a condition that
// simply doesn't hold.
TEST(EncounterServiceTest, KeysWithoutARuleAndBadValuesRaise) {
    World w;
    EXPECT_THROW(
        EncounterService::IsDialogueChoiceConditionVerified(DialogueChoiceConditionKey::ITEM_QUALITY, "1"),
        std::runtime_error);
    EXPECT_THROW(EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::END_GAME, ""),
                 std::runtime_error);
    EXPECT_THROW(EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::LOSE_LOWEST_ITEMS, "1"),
                 std::runtime_error);
    // The whole text must be a number; reading the leading 12 and ignoring the rest would hide a
    // typing error in the content.
    EXPECT_THROW(EncounterService::CheckEncounterCondition(EncounterConditionKey::CASH, "12a"),
                 std::invalid_argument);
    // Names of outcomes are matched with their case, so the lower-case spelling of an existing
    // outcome is refused.
    EXPECT_THROW(EncounterService::CheckEncounterCondition(EncounterConditionKey::OUTCOME, "police1_ok"),
                 std::exception);
    // The cast gives a key value without a rule, as a wrong number in the content would.
    EXPECT_THROW(EncounterService::CheckEncounterCondition(static_cast<EncounterConditionKey>(8), ""),
                 std::runtime_error);
}

// Applies one effect per row to a new game and looks at what it changed. Several effects are
// compounds that add or remove outcomes together, so their rows check both sides, what has come
// and what must be gone.
TEST(EncounterServiceTest, Effects) {
    using Check = std::function<void(World&)>;
    // Uses EXPECT so that one run lists every outcome that is missing, each by name.
    const auto has = [](World& w, std::initializer_list<EncounterOutcome> outcomes) {
        for (EncounterOutcome o : outcomes)
            EXPECT_TRUE(w.Game().HasEncounterOutcome(o)) << data::EnumName(o);
    };
    const auto items = [](World& w) { return w.shop.GetNumberOfItemsInInventory(); };
    const struct {
        DialogueChoiceEffectKey key;
        // For the LEVEL_CASH keys a base amount: 1000 at BEGINNER moves 3,000, giving 97,000 or
        // 103,000. GAIN_CASH takes the same text unscaled and gives 101,000.
        const char* value;
        Arrange setup;
        Check check;
    } cases[] = {
        {DialogueChoiceEffectKey::NONE, "", {}, [](auto& w) { EXPECT_EQ(w.Game().Cash(), 100'000); }},
        {DialogueChoiceEffectKey::OUTCOME,
         "POLICE1_OK",
         {},
         [&](auto& w) {
             has(w, {EncounterOutcome::POLICE1_OK});
             // The outcome is also reported to analytics, exactly once. The size is asserted first
             // because the next line reads the first element.
             ASSERT_EQ(w.analytics.Events().size(), 1u);
             EXPECT_EQ(w.analytics.Events()[0].name, "OUTCOME");
         }},
        {DialogueChoiceEffectKey::LOSE_LEVEL_CASH, "1000", MakeBeginner,
         [](auto& w) { EXPECT_EQ(w.Game().Cash(), 97'000); }},
        {DialogueChoiceEffectKey::GAIN_LEVEL_CASH, "1000", MakeBeginner,
         [](auto& w) { EXPECT_EQ(w.Game().Cash(), 103'000); }},
        {DialogueChoiceEffectKey::GAIN_CASH, "1000", MakeBeginner,
         [](auto& w) { EXPECT_EQ(w.Game().Cash(), 101'000); }},
        {DialogueChoiceEffectKey::MOD_QUEUE_2_WEEKS,
         "-30",
         {},
         [](auto& w) {
             ASSERT_EQ(w.Game().DirectEventList().size(), 1u);
             const data::DirectEvent& e = w.Game().DirectEventList()[0];
             // This event is made by the answer and not taken from a content row, hence an id of
             // -1 instead of a row's id.
             EXPECT_EQ(e.Id(), -1);
             EXPECT_EQ(e.Effect(), data::EventEffect::QUEUE_MOD);
             // The signed change is carried in the maximum while the minimum stays 0, so whoever
             // reads the event must take the maximum.
             EXPECT_EQ(e.ValueMax(), -30);
             EXPECT_EQ(e.ValueMin(), 0);
             // Two weeks, counted in days.
             EXPECT_EQ(e.Life(), 14);
         }},
        {DialogueChoiceEffectKey::LOSE_ITEM, "2",
         [](auto& w) { w.Own(Rarity::COMMON), w.Own(Rarity::RARE), w.Own(Rarity::EPIC); },
         [&](auto& w) { EXPECT_EQ(items(w), 1); }},
        {DialogueChoiceEffectKey::LOSE_ITEM, "2", {}, [&](auto& w) { EXPECT_EQ(items(w), 0); }},
        {DialogueChoiceEffectKey::LOSE_MOST_VALUABLE_ITEM, "",
         [](auto& w) { w.Own(Rarity::COMMON), w.Own(Rarity::EPIC); },
         [&](auto& w) {
             // The epic piece is the more valuable and goes; the common one must be what is left.
             // The count is asserted before the element is read.
             ASSERT_EQ(items(w), 1);
             EXPECT_EQ(w.Game().Shop().InventoryList()[0].Item().BaseItem()->Rarity(), Rarity::COMMON);
         }},
        {DialogueChoiceEffectKey::CONSUME_BRAINWASH, "", [](auto& w) { w.Game().SetBrainwashAvailable(2); },
         [](auto& w) { EXPECT_EQ(w.Game().BrainwashAvailable(), 1); }},
        {DialogueChoiceEffectKey::RESET_ENCOUNTER, "4", [](auto& w) { w.Game().AddCompletedEncounter(4); },
         [](auto& w) { EXPECT_FALSE(w.Game().HasCompletedEncounter(4)); }},
        {DialogueChoiceEffectKey::LOSE_ALL_ITEMS, "",
         [](auto& w) { w.Own(Rarity::COMMON), w.Own(Rarity::EPIC); },
         [&](auto& w) { EXPECT_EQ(items(w), 0); }},
        {DialogueChoiceEffectKey::LOSE_FAKES_FOR_CASH, "",
         [](auto& w) { w.Own(Rarity::COMMON), w.Own(Rarity::RARE, data::Quality::GOOD, true); },
         [&](auto& w) {
             // The counterfeit alone is taken. The sum paid depends on the generated piece, so the
             // check asks merely for more than the starting 100,000.
             EXPECT_EQ(items(w), 1);
             EXPECT_GT(w.Game().Cash(), 100'000);
         }},
        {DialogueChoiceEffectKey::CHANGE_REPUTATION,
         "-30",
         {},
         [](auto& w) { EXPECT_EQ(w.Game().Reputation(), 31); }},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA1_KO, "",
         [](auto& w) {
             // With the first two visits already in the game, the third is the next to come.
             w.Game().AddEncounterOuctome(EncounterOutcome::MAFIA1_OK);
             w.Game().AddEncounterOuctome(EncounterOutcome::MAFIA_BOSS1);
             w.Game().AddEncounterOuctome(EncounterOutcome::MAFIA_BOSS2);
         },
         [&](auto& w) {
             has(w, {EncounterOutcome::MAFIA_BOSS3});
             // Losing the protection withdraws the outcome that stood for it, in the same step
             // that brings the visit.
             EXPECT_FALSE(w.Game().HasEncounterOutcome(EncounterOutcome::MAFIA1_OK));
         }},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA1_KO, "",
         [](auto& w) {
             // With no visit left to add, the effect still removes MAFIA1_OK: four outcomes become
             // three.
             for (auto o : {EncounterOutcome::MAFIA1_OK, EncounterOutcome::MAFIA_BOSS1,
                            EncounterOutcome::MAFIA_BOSS2, EncounterOutcome::MAFIA_BOSS3})
                 w.Game().AddEncounterOuctome(o);
         },
         [](auto& w) { EXPECT_EQ(w.Game().EncounterOutcomeList().size(), 3u); }},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS_DENIAL,
         "-5",
         {},
         [&](auto& w) {
             // The value is the change in reputation, 61 - 5 = 56; the two outcomes come with it
             // whatever the number is.
             EXPECT_EQ(w.Game().Reputation(), 56);
             has(w, {EncounterOutcome::MAFIA1_OK, EncounterOutcome::FIGHT_DA_BOSS});
         }},
        {DialogueChoiceEffectKey::REMOVE_OUTCOME, "BOSS_IN_JAIL",
         [](auto& w) { w.Game().AddEncounterOuctome(EncounterOutcome::BOSS_IN_JAIL); },
         [](auto& w) { EXPECT_TRUE(w.Game().EncounterOutcomeList().empty()); }},
        {DialogueChoiceEffectKey::THROW_FAKES_AWAY, "",
         [](auto& w) { w.Own(Rarity::COMMON), w.Own(Rarity::RARE, data::Quality::GOOD, true); },
         [&](auto& w) {
             // Takes the same piece as LOSE_FAKES_FOR_CASH, but the cash must not move.
             EXPECT_EQ(items(w), 1);
             EXPECT_EQ(w.Game().Cash(), 100'000);
         }},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_NO_MORE_PROTECTION, "",
         [](auto& w) { w.Game().AddEncounterOuctome(EncounterOutcome::MAFIA1_OK); },
         [&](auto& w) {
             // One outcome takes the place of the other. If MAFIA1_OK stayed, conditions asking
             // for the protection would still hold.
             has(w, {EncounterOutcome::NO_MORE_MAFIA_PROTECTION});
             EXPECT_FALSE(w.Game().HasEncounterOutcome(EncounterOutcome::MAFIA1_OK));
         }},
        {DialogueChoiceEffectKey::WIN_ITEM,
         "2",
         {},
         [&](auto& w) {
             ASSERT_EQ(items(w), 2);
             for (const auto& item : w.Game().Shop().InventoryList()) {
                 // An ordinary gift goes up to RARE and no further; WIN_RARE_ITEM below starts at
                 // RARE. A gift has cost nothing and carries no mark as a known counterfeit.
                 EXPECT_LE(item.Item().FinalRarity(), Rarity::RARE);
                 EXPECT_EQ(item.Payed(), 0);
                 EXPECT_FALSE(item.IdentifiedAsCounterfeit());
             }
         }},
        {DialogueChoiceEffectKey::WIN_ITEM, "0", {}, [&](auto& w) { EXPECT_EQ(items(w), 0); }},
        {DialogueChoiceEffectKey::WIN_RARE_ITEM,
         "1",
         {},
         [&](auto& w) {
             ASSERT_EQ(items(w), 1);
             EXPECT_GE(w.Game().Shop().InventoryList()[0].Item().FinalRarity(), Rarity::RARE);
         }},
        {DialogueChoiceEffectKey::WIN_ITEM_FOR_3K_LC, "2", MakeBeginner,
         [&](auto& w) {
             // The amount is for the whole lot, scaled by level and then shared: 3,000 x 3 = 9,000
             // over two pieces is 4,500 each.
             ASSERT_EQ(items(w), 2);
             for (const auto& item : w.Game().Shop().InventoryList())
                 EXPECT_EQ(item.Payed(), 4'500);
             // The price is noted on the pieces, but this effect takes no cash itself.
             EXPECT_EQ(w.Game().Cash(), 100'000);
         }},
        {DialogueChoiceEffectKey::WIN_ITEM_FOR_1K_LC,
         "3",
         {},
         [&](auto& w) {
             ASSERT_EQ(items(w), 3);
             // Shared among three pieces at level 1. The expected price goes through the same
             // scaling function, so it follows a change of the level factors.
             EXPECT_EQ(w.Game().Shop().InventoryList()[0].Payed(), data::Utils::GetCashByLevel(1000, 1) / 3);
         }},
        {DialogueChoiceEffectKey::LOSE_ALL_EMP, "",
         [](auto& w) { w.Employ(EmployeeType::CLERK), w.Employ(EmployeeType::EXPERT); },
         [](auto& w) { EXPECT_EQ(w.shop.TotalEmployeeCount(), 0); }},
        {DialogueChoiceEffectKey::LOSE_BRAINWASHERS, "",
         [](auto& w) { w.Employ(EmployeeType::CLERK), w.Employ(EmployeeType::BRAINWASHER); },
         [](auto& w) {
             // The clerk stays: the effect picks by type and doesn't empty the staff.
             EXPECT_EQ(w.shop.TotalEmployeeCount(), 1);
             EXPECT_FALSE(w.shop.HasEmployee(EmployeeType::BRAINWASHER));
         }},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS3_PAID,
         "",
         {},
         [&](auto& w) {
             has(w, {EncounterOutcome::MAFIA1_OK, EncounterOutcome::BOSS3_PAID});
         }},
        {DialogueChoiceEffectKey::RESOLVE_BOSS_IN_JAIL,
         "",
         {},
         [&](auto& w) {
             has(w, {EncounterOutcome::BOSS_IN_JAIL, EncounterOutcome::BOSS_IN_JAIL_DESCRIPTION});
         }},
        {DialogueChoiceEffectKey::RESOLVE_TURRETS_INSTALLED,
         "",
         {},
         [&](auto& w) {
             has(w, {EncounterOutcome::BOSS_IN_JAIL, EncounterOutcome::RANDAL_TURRETS_INSTALLED});
         }},
        {DialogueChoiceEffectKey::RESET_POLICE_PATROL, "40|41",
         [](auto& w) {
             // 42 is completed as well but not named in "40|41", so it shows that the reset is
             // limited to the listed ids.
             w.Game().AddCompletedEncounter(40), w.Game().AddCompletedEncounter(41),
                 w.Game().AddCompletedEncounter(42);
             // Both outcomes describe a settled patrol and must go too; otherwise the encounters
             // would be open again while the story still counted the matter as closed.
             w.Game().AddEncounterOuctome(EncounterOutcome::NO_MORE_POLICE_PATROL);
             w.Game().AddEncounterOuctome(EncounterOutcome::POLICE_PATROL_NOT_REMOVED);
         },
         [](auto& w) {
             EXPECT_EQ(w.Game().CompletedEncounterIdList(), std::vector<int>{42});
             EXPECT_TRUE(w.Game().EncounterOutcomeList().empty());
         }},
        {DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_OK,
         "",
         {},
         [&](auto& w) {
             has(w, {EncounterOutcome::BOSS_IN_JAIL, EncounterOutcome::POLICE_PATROL_OK});
         }},
        {DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_REMOVED, "",
         [](auto& w) { w.Game().AddEncounterOuctome(EncounterOutcome::BOSS_IN_JAIL); },
         [](auto& w) {
             // Compares the whole list, which proves both that the new outcome came and that
             // BOSS_IN_JAIL left.
             EXPECT_EQ(w.Game().EncounterOutcomeList(),
                       std::vector<EncounterOutcome>{EncounterOutcome::POLICE_PATROL_REMOVED});
         }},
    };
    // Used by the rows that pick or generate items. The stream runs on from row to row, so the
    // checks above are written to hold for any draw.
    data::SeededRandom random(11);
    data::ScopedRandomStream scopedRandom(random);
    for (const auto& c : cases) {
        World w;
        if (c.setup)
            c.setup(w);
        SCOPED_TRACE(data::EnumToString(c.key) + " " + c.value);
        EncounterService::ResolveDialogueEffect(c.key, c.value);
        c.check(w);
        // Every row must leave this line in the log, even NONE. With an empty value the text ends
        // in the bare separator.
        EXPECT_TRUE(w.log.Contains(data::LogLevel::Info,
                                   "ResolveDialogueEffect - " + data::EnumToString(c.key) + " - " + c.value));
    }
}

namespace {

/// The counter with one visit standing at it.
class OneVisitCounter final : public rules::EncounterCounter {
public:
    // Public so that a test can look at what the service wrote into the visit.
    data::NPCAssetInfo visit;
    int shown = 0;
    // Hands out the address of the member, so the service changes this very visit; the object must
    // live as long as it is registered.
    data::NPCAssetInfo* CounterVisit() override { return &visit; }
    // Counts the calls, as showing the fake has no other trace in a test.
    void ShowMafiaFake(const data::NPCAssetInfo&) override { ++shown; }
};

}  // namespace

TEST(EncounterServiceTest, TheMafiasFakeIsMadeAtTheCounterAndBoughtAsAKnownFake) {
    World w;
    data::SeededRandom random(5);
    data::ScopedRandomStream scopedRandom(random);
    // Without a counter nothing happens and nothing breaks.
    EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::PAY_MAFIA_FOR_FAKE, "");
    // Both effects are tried without a counter, in either role: neither making the fake nor paying
    // for it may touch the stock.
    EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::CREATE_MAFIA_FAKE, "");
    EXPECT_EQ(w.shop.GetNumberOfItemsInInventory(), 0);

    OneVisitCounter counter;
    // The service keeps a pointer to this local object until it is replaced.
    EncounterService::UseCounter(&counter);
    EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::CREATE_MAFIA_FAKE, "");
    // A reference into the visit, not a copy, so the price worked out further down is for the same
    // piece that was bought.
    const data::Item& fake = counter.visit.Npc().Item();
    EXPECT_EQ(counter.shown, 1);
    EXPECT_FALSE(fake.Authentic());
    EXPECT_EQ(fake.Quality(), data::Quality::VERY_GOOD);
    // The player knows from the start that the piece is a fake, which is why it must enter the
    // stock as an identified counterfeit.
    EXPECT_TRUE(counter.visit.PcItemFakeRecognized());

    EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::PAY_MAFIA_FOR_FAKE, "");
    // Unregistered before the ASSERT below, which may leave the test early and would otherwise
    // leave a pointer to a destroyed counter for later tests.
    EncounterService::UseCounter(nullptr);
    ASSERT_EQ(w.shop.GetNumberOfItemsInInventory(), 1);
    const data::InventoryItem& bought = w.Game().Shop().InventoryList()[0];
    EXPECT_TRUE(bought.IdentifiedAsCounterfeit());
    EXPECT_EQ(bought.Payed(), rules::ShopManager::GetPriceOfFakeFromMafia(fake));
    // The cash that left must match the price recorded on the piece, so the two can't drift apart.
    EXPECT_EQ(w.Game().Cash(), 100'000 - bought.Payed());
}

// Finds the expected spacing by feeding the same two numbers to the same random function, so the
// test needs no copy of its formula.
TEST(EncounterServiceTest, TheScheduleDrawsTheSpacingTheDayAfterAndComesOnTheDrawnDay) {
    World w;
    const std::initializer_list<float> draws{0.3f, 0.7f};
    data::ScriptedRandom replica;
    replica.PushValues(draws);
    float spacing = 0;
    {
        // Kept in its own block so that the replica is withdrawn before the script for the service
        // is installed.
        data::ScopedRandomStream scoped(replica);
        spacing = data::Utils::GetBoundedNormalRandom(5, 13, data::ConfidenceLevel::P95);
    }
    data::ScriptedRandom script;
    script.PushValues(draws);
    data::ScopedRandomStream scoped(script);

    // Nothing is drawn on day 1. The -1 checked next is the mark for a day not yet set.
    EXPECT_FALSE(EncounterService::CheckEncounterProbability(1));
    EXPECT_EQ(w.Game().NextEncounterDay(), -1);
    // Day 2 draws the spacing but is not an encounter day itself, so the answer is still no.
    EXPECT_FALSE(EncounterService::CheckEncounterProbability(2));
    // The spacing is a fraction and is rounded up to whole days: 8.4 would give day 2 + 9 = 11.
    const int next = 2 + static_cast<int>(std::ceil(spacing));
    EXPECT_EQ(w.Game().NextEncounterDay(), next);
    EXPECT_TRUE(w.log.Contains(data::LogLevel::Info, "Setting NextEncounterDay to " + std::to_string(next)));
    // The day before must not bring it and the day itself must, which catches an error of one day
    // in either direction.
    EXPECT_FALSE(EncounterService::CheckEncounterProbability(next - 1));
    EXPECT_TRUE(EncounterService::CheckEncounterProbability(next));
    // The two numbers served the single spacing drawn on day 2; the later checks read the stored
    // day and don't draw again.
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST(EncounterServiceTest, TheFirstScheduledEncounterComesBetweenDaySevenAndFifteen) {
    // One stream for the 200 games, so each draws a different spacing while the run stays
    // repeatable.
    data::SeededRandom random(3);
    data::ScopedRandomStream scoped(random);
    for (int game = 0; game < 200; ++game) {
        World w;
        // The spacing is drawn on day 2 and lies between 5 and 13, which gives day 7 at the
        // earliest and day 15 at the latest.
        int day = 2;
        while (!EncounterService::CheckEncounterProbability(day))
            ++day;
        EXPECT_GE(day, 7);
        EXPECT_LE(day, 15);
    }
}

TEST(EncounterServiceTest, APriorityEncounterComesAtOnceAndTheGameRecordResetsTheSchedule) {
    World w;
    data::Encounter priority = MakeEncounter(9, true);
    // Met by the 100,000 of a new game. Priority goes before the schedule, but the encounter's own
    // conditions still count.
    priority.ConditionMap().Add(EncounterConditionKey::CASH, "1000");
    w.Use({MakeEncounter(1), priority});
    w.Game().IncrementDay(), w.Game().IncrementDay(), w.Game().IncrementDay();  // day 3
    // Far enough ahead that the ordinary encounter 1 is not due on day 3; a result today can come
    // through priority alone.
    w.Game().SetNextEncounterDay(12);

    data::ScriptedRandom script;
    script.PushValue(0.5f);  // the weighted choice among the one priority encounter
    data::ScopedRandomStream scoped(script);
    const auto chosen = EncounterService::GenerateEncounter();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Id(), 9);
    // Choosing a priority encounter leaves the planned day as it was. It changes once the manager
    // records the encounter below.
    EXPECT_EQ(w.Game().NextEncounterDay(), 12);
    EXPECT_TRUE(w.log.Contains(data::LogLevel::Info, "Returning priority encounter id 9"));
    // Recording it in the game marks it completed and unsets the next day, so the following day
    // draws a new spacing.
    w.manager.SetEncounterValues(*chosen);
    EXPECT_EQ(w.Game().ActiveEncounterId(), 9);
    // The fixture numbers its starting dialogue ten times the encounter's id, so encounter 9 opens
    // with 90.
    EXPECT_EQ(w.Game().ActiveDialogueId(), 90);
    EXPECT_EQ(w.Game().NextEncounterDay(), -1);
    // Its cash condition still holds; being completed is what rules it out now.
    EXPECT_FALSE(EncounterService::IsValidEncounter(*chosen));
}

TEST(EncounterServiceTest, DaBossRevengeNeverComesAlone) {
    World w;
    data::Encounter revenge = MakeEncounter(EncounterService::DA_BOSS_REVENGE_ID);
    data::Encounter other = MakeEncounter(2);
    // Keeps this encounter out until the outcome is added, so the first call finds the revenge as
    // the single valid one.
    other.ConditionMap().Add(EncounterConditionKey::OUTCOME, "FIGHT_DA_BOSS");
    w.Use({revenge, other});
    for (int i = 0; i < 5; ++i)
        w.Game().IncrementDay();
    // Today is day 5, so an encounter is due and an empty result can't be blamed on the schedule.
    w.Game().SetNextEncounterDay(5);
    EXPECT_EQ(EncounterService::GenerateEncounter(), nullptr);
    EXPECT_TRUE(
        w.log.Contains(data::LogLevel::Warning, "Only da boss revenge is a valid encounter, returning null"));
    // The case is counted under a name of its own, apart from the ones for no valid encounter and
    // for several.
    ASSERT_EQ(w.analytics.Events().size(), 1u);
    EXPECT_EQ(w.analytics.Events()[0].name, "ENCOUNTERS_AVAIL_ONLY1");

    // With a second valid one, either may come.
    w.Game().AddEncounterOuctome(EncounterOutcome::FIGHT_DA_BOSS);
    // Set to the current day again, so the second call is due whatever the first one did to the
    // schedule.
    w.Game().SetNextEncounterDay(5);
    data::ScriptedRandom script;
    // High enough to fall on the second of the two candidates in the weighted choice, which is
    // encounter 2.
    script.PushValue(0.9f);
    data::ScopedRandomStream scoped(script);
    const auto chosen = EncounterService::GenerateEncounter();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Id(), 2);
    // The event of the first call is still in the list, so the newest one is looked at.
    EXPECT_EQ(w.analytics.Events().back().name, "ENCOUNTERS_AVAIL");
}

TEST(EncounterServiceTest, NoValidEncounterOnAScheduledDay) {
    World w;
    data::Encounter later = MakeEncounter(1);
    // Day 5 is far from 50, so the encounter is on schedule but fails its condition.
    later.ConditionMap().Add(EncounterConditionKey::DAY_PASSED, "50");
    w.Use({later});
    for (int i = 0; i < 5; ++i)
        w.Game().IncrementDay();
    w.Game().SetNextEncounterDay(5);
    // Having nothing to offer on a due day is a normal result: null, an info line and an analytics
    // event, no exception.
    EXPECT_EQ(EncounterService::GenerateEncounter(), nullptr);
    EXPECT_TRUE(w.log.Contains(data::LogLevel::Info, "No valid encounter with current conditions"));
    EXPECT_EQ(w.analytics.Events().at(0).name, "ENCOUNTERS_AVAIL_NONE");
}

TEST(EncounterServiceTest, TheEditorSwitchesActOnlyWithTheDevelopmentFlag) {
    World w;
    data::Encounter test = MakeEncounter(5);
    // Day 500 can't be met on day 0, so encounter 5 can appear solely by being asked for through
    // the switches.
    test.ConditionMap().Add(EncounterConditionKey::DAY_PASSED, "500");
    w.Use({test, MakeEncounter(6)});
    const rules::EncounterDevelopmentSwitches switches{5, true};
    {
        // The development flag is off, so the same switches must have no influence at all.
        data::ScopedPlatform desktop(data::Platform::Desktop, false);
        EXPECT_EQ(EncounterService::GenerateEncounter(switches), nullptr);  // day 0: no schedule
    }
    data::ScopedPlatform editor(data::Platform::Desktop, true);
    // The asked-for encounter comes despite its unmet condition and on a day without a schedule.
    ASSERT_TRUE(EncounterService::GenerateEncounter(switches));
    EXPECT_EQ(EncounterService::GenerateEncounter(switches)->Id(), 5);
    data::ScriptedRandom script;
    script.PushValue(0.1f);
    data::ScopedRandomStream scoped(script);
    // With -1 no particular encounter is asked for, and the second switch still brings one on day
    // 0. The choice goes through the usual draw, hence the scripted value.
    ASSERT_TRUE(EncounterService::GenerateEncounter({-1, true}));
}

TEST(EncounterServiceTest, ABadRowFailsAtLoadNamingTheRow) {
    // Starts from a valid encounter and spoils one answer, so the error can come from nothing but
    // the given arguments. The expected messages rely on the fixture's ids: encounter 7, dialogue
    // 70, choice 700.
    const auto withChoice = [](DialogueChoiceConditionKey condition, const char* conditionValue,
                               DialogueChoiceEffectKey effect, const char* effectValue, int next) {
        data::Encounter encounter = MakeEncounter(7);
        data::DialogueChoice& choice = encounter.DialogueMap().Find(70)->ChoiceList()[0];
        choice.SetConditionKey(condition);
        choice.SetConditionValue(conditionValue);
        choice.SetEffectKey(effect);
        choice.SetEffectValue(effectValue);
        choice.SetNextDialogueId(next);
        return encounter;
    };
    // The same idea for a condition of the encounter itself, whose message names no dialogue or
    // choice.
    const auto withCondition = [](EncounterConditionKey key, const char* value) {
        data::Encounter encounter = MakeEncounter(7);
        encounter.ConditionMap().Add(key, value);
        return encounter;
    };
    data::Encounter noStart = MakeEncounter(7);
    // Clears the start mark of dialogue 70, which leaves the encounter without an entry point.
    noStart.DialogueMap().Find(70)->SetIsStart(false);
    const struct {
        data::Encounter encounter;
        // The message must lead a content writer to the row: the ids, the key and the value as
        // written. "40|" counts as bad because the part after the last bar is empty and not a
        // number.
        const char* message;
    } cases[] = {
        {withCondition(EncounterConditionKey::CASH, "lots"),
         "Encounter 7: condition CASH has the bad value 'lots'"},
        {withCondition(EncounterConditionKey::OUTCOME, "POLICE9_OK"),
         "Encounter 7: condition OUTCOME has the bad value 'POLICE9_OK'"},
        {withCondition(EncounterConditionKey::REPUTATION, "Honest"),
         "Encounter 7: condition REPUTATION has the bad value 'Honest'"},
        {withCondition(static_cast<EncounterConditionKey>(8), ""),
         "Encounter 7: condition key 8 has no rule in the game"},
        {withChoice(DialogueChoiceConditionKey::ITEM_QUALITY, "1", DialogueChoiceEffectKey::NONE, "", -1),
         "Encounter 7, dialogue 70, choice 700: condition key ITEM_QUALITY has no rule in the game"},
        {withChoice(DialogueChoiceConditionKey::HAS_CASH, "1k", DialogueChoiceEffectKey::NONE, "", -1),
         "Encounter 7, dialogue 70, choice 700: condition HAS_CASH has the bad value '1k'"},
        {withChoice(DialogueChoiceConditionKey::NONE, "", DialogueChoiceEffectKey::END_GAME, "", -1),
         "Encounter 7, dialogue 70, choice 700: effect key END_GAME has no rule in the game"},
        {withChoice(DialogueChoiceConditionKey::NONE, "", DialogueChoiceEffectKey::RESET_POLICE_PATROL, "40|",
                    -1),
         "Encounter 7, dialogue 70, choice 700: effect RESET_POLICE_PATROL has the bad value '40|'"},
        {withChoice(DialogueChoiceConditionKey::NONE, "", DialogueChoiceEffectKey::NONE, "", 71),
         "Encounter 7, dialogue 70, choice 700: the next dialogue 71 is not a dialogue of the encounter"},
        {noStart, "Encounter 7: No starting dialogue available for encounter id 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            EncounterService::ValidateEncounters({std::make_shared<const data::Encounter>(c.encounter)});
            // Reached when validation lets the row through. It records a failure without throwing,
            // so the handler below doesn't catch it; an exception of another type passes the
            // handler and fails the test.
            ADD_FAILURE() << "no error";
        } catch (const rules::EncounterContentError& e) {
            // Looks for the text inside the message, so wording around it may change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The bad row fails the first use of the content, before any dialogue.
    World w;
    w.Use({withCondition(EncounterConditionKey::CASH, "lots")});
    // On day 0 no encounter is due, yet the error is raised, so the content is checked before the
    // schedule can end the call.
    EXPECT_THROW(EncounterService::GenerateEncounter(), rules::EncounterContentError);
}
