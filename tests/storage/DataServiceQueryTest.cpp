/*
 * Exercises the lookups and random picks of a connected DataService against the fixture database.
 * Random numbers come from a script: a test pushes the draws it expects, calls the service, and
 * then checks the chosen row and often that no draw is left over. This pins down the order and
 * number of draws as well as the result, so a change in how a pick is made fails here even if the
 * pick is still valid. Unknown ids throw for rows such as items and articles, but give a null
 * pointer for shops and encounters.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "storage/DatabaseError.h"
#include "storage/SaveService.h"

using namespace korv;
using namespace korv::storage;
using data::LogLevel;
using data::Rarity;
using test::Ids;

namespace {

// The year as the table holds it, before any reading resolves an open 3000.
template <class T>
int StoredYearMax(const T& row) {
    // Stays 0 if the row type has no int field of that name.
    int stored = 0;
    row.VisitFields([&](std::string_view name, const auto& field) {
        // The visitor is compiled for every field type, and the assignment would not compile for a
        // string field, so other types have to be discarded at compile time.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>)
            if (name == "yearMax")
                stored = field;
    });
    return stored;
}

// Member order matters: the service connects while it is constructed, so the folders must be in
// place before it, and it is destroyed before they are removed. The scripted random source
// likewise outlives the scope that installs it.
class DataServiceQueryTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no test runs its queries without a connection.
    void SetUp() override { ASSERT_TRUE(service_.IsConnected()); }

    test::ContentFolders folders_;
    DataService service_;
    data::ScriptedRandom random_;
    data::ScopedRandomStream scope_{random_};
};

}  // namespace

TEST_F(DataServiceQueryTest, ItemRowsComeInStoredOrderWithTheirStoredValues) {
    EXPECT_EQ(Ids(service_.FindAllBaseItem()),
              (std::vector<int>{1, 2, 3, 4, 313, 314, 346, 347, 348, 379, 380, 381, 382, 383, 384}));
    EXPECT_EQ(Ids(service_.FindAllBaseItemByRarity(Rarity::COMMON)), (std::vector<int>{1, 2}));
    auto clock = service_.FindBaseItem(3);
    EXPECT_EQ(clock.Price(), 300);
    EXPECT_EQ(clock.Rarity(), Rarity::RARE);
    EXPECT_EQ(clock.SpriteName(), "DummyBox2");
    // The open end is stored as 3000, and the helper reads that number directly from the field.
    EXPECT_EQ(StoredYearMax(service_.FindBaseItem(1)), 3000);
    // A missing row is an exception here, not an empty result.
    EXPECT_THROW(service_.FindBaseItem(999), NoRowError);

    EXPECT_EQ(service_.GetAllItemContext().size(), 5u);
    EXPECT_EQ(service_.GetAllItemPersonality().size(), 4u);
    EXPECT_FLOAT_EQ(service_.FindItemContext(5).PriceModifier(), 1.25f);
    EXPECT_EQ(service_.FindItemPersonality(3).Rarity(), Rarity::LEGENDARY);
    EXPECT_THROW(service_.FindItemContext(0), NoRowError);
    EXPECT_THROW(service_.FindItemPersonality(99), NoRowError);
    EXPECT_EQ(Ids(service_.FindAllItemContextByRarity(Rarity::RARE)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(service_.FindAllItemPersonalityByRarity(Rarity::RARE)), (std::vector<int>{1, 2, 4}));
}

// Rarity UNCOMMON holds only the eleven holiday items of the fixture.
TEST_F(DataServiceQueryTest, RandomBaseItemDropsTheItemsOfHolidaysThatAreOff) {
    // The expected lists show which flag lets which items through: Christmas 313 and 314, Easter
    // 346 to 348, summer 379 to 381, Halloween 382 to 384. Items 1 and 2 belong to no holiday and
    // stay with all flags off.
    struct Case {
        Rarity rarity;
        bool christmas, easter, summer, halloween;
        std::vector<int> candidates;
    } cases[] = {
        {Rarity::UNCOMMON, true, true, true, true, {313, 314, 346, 347, 348, 379, 380, 381, 382, 383, 384}},
        {Rarity::UNCOMMON, true, false, false, false, {313, 314}},
        {Rarity::UNCOMMON, false, true, false, true, {346, 347, 348, 382, 383, 384}},
        {Rarity::UNCOMMON, false, false, true, false, {379, 380, 381}},
        {Rarity::COMMON, false, false, false, false, {1, 2}},
    };
    for (const auto& c : cases) {
        // The highest index must select the last candidate: for {313, 314} the draw is 1 and the
        // item is 314.
        const int last = static_cast<int>(c.candidates.size()) - 1;
        random_.PushRange(last);  // out of range if the candidate list were longer or shorter
        auto item =
            service_.FindRandomBaseItemOfRarity(c.rarity, c.christmas, c.easter, c.summer, c.halloween);
        // Fatal, because the next line reads the item.
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->Id(), c.candidates.back());
    }
    // Nothing left over means that each call used exactly the one draw pushed for it.
    EXPECT_EQ(random_.Remaining(), 0u);
}

TEST_F(DataServiceQueryTest, RandomBaseItemWithNoRowLeftGivesNoneAndLogsWithoutDrawing) {
    data::LogCapture log;
    // Rows of this rarity exist but the holiday filter removes all of them, while MYTHIC further
    // down has no rows at all. Both end in the same message.
    EXPECT_EQ(service_.FindRandomBaseItemOfRarity(Rarity::UNCOMMON, false, false, false, false),
              std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FindAllBaseItemByRarity found 0 rows for rarity UNCOMMON"));
    EXPECT_EQ(service_.FindRandomBaseItemOfRarity(Rarity::MYTHIC, true, true, true, true), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FindAllBaseItemByRarity found 0 rows for rarity MYTHIC"));
    // An empty list has no valid index, so the service must give up before it draws.
    EXPECT_EQ(random_.DrawCount(), 0);
}

// The year tests compare the stored years, so a stored 3000 is open whatever the current year.
TEST_F(DataServiceQueryTest, YearPredicatesCompareStoredYearsBoundsIncluded) {
    // Ids 1 and 3 still match the years 2500 to 2990 below, which works only on stored years: an
    // end resolved to the current year would drop them.
    EXPECT_EQ(Ids(service_.FindAllItemContextByRarityForYearRange(Rarity::RARE, 1950, 1960)),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(service_.FindAllItemContextByRarityForYearRange(Rarity::RARE, 2500, 2990)),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(service_.FindAllItemPersonalityByRarityForYearMin(Rarity::RARE, 2000)),
              (std::vector<int>{1, 4}));
    EXPECT_EQ(Ids(service_.FindAllItemPersonalityByRarityForYearMin(Rarity::RARE, 2999)),
              (std::vector<int>{1}));

    // The draws are indexes into the filtered lists above: 1 picks context 2 from {1, 2}, and 0
    // picks personality 1 from {1, 4}. The two searches without a match use no draw, and 3001
    // finds nothing because it lies past even the open end of 3000.
    random_.PushRange(1).PushRange(0);
    EXPECT_EQ(service_.FindRandomContextOfRarity(Rarity::RARE, 1950, 1960)->Id(), 2);
    EXPECT_EQ(service_.FindRandomPersonalityOfRarity(Rarity::RARE, 2000)->Id(), 1);
    EXPECT_EQ(service_.FindRandomContextOfRarity(Rarity::MYTHIC, 1950, 1960), std::nullopt);
    EXPECT_EQ(service_.FindRandomPersonalityOfRarity(Rarity::RARE, 3001), std::nullopt);
    EXPECT_EQ(random_.Remaining(), 0u);
}

TEST_F(DataServiceQueryTest, ShopsAreCachedInStoredOrderAndShared) {
    auto shops = service_.GetAllBaseShop();
    // Shop 3 comes before shop 2, so sorting by id would be noticed.
    EXPECT_EQ(Ids(shops), (std::vector<int>{1, 3, 2}));
    // Compares pointers: both calls must hand out the same shop object, not equal copies.
    EXPECT_EQ(service_.FindBaseShop(3), shops[1]);
    EXPECT_EQ(shops[2]->Position(), data::Position::COMMERCIAL_DISTRICT);
    EXPECT_EQ(shops[2]->WeeklyPrice(), 500);
    // The list belongs to the test, so emptying it must leave the cached shops alone.
    shops.clear();
    EXPECT_EQ(service_.GetAllBaseShop().size(), 3u);
    EXPECT_EQ(service_.FindBaseShop(9), nullptr);
}

TEST_F(DataServiceQueryTest, ArticlesAreCountedAndDrawnFromOneToTheCount) {
    EXPECT_EQ(service_.CountAllArticle(), 5);
    EXPECT_EQ(service_.FindArticle(5).Id(), 5);
    EXPECT_THROW(service_.FindArticle(6), NoRowError);
    // The draw is used as the id itself, not as an index from 0. That relies on article ids
    // without gaps, which the CSV import enforces.
    random_.PushRange(5);  // the top of 1 to 5 inclusive
    EXPECT_EQ(service_.FindRandomArticle()->Id(), 5);
    random_.PushRange(1);
    EXPECT_EQ(service_.FindRandomArticle()->Id(), 1);
}

TEST_F(DataServiceQueryTest, DirectEventsAreWeightedByFrequencyInStoredOrder) {
    EXPECT_EQ(service_.FindAllDirectEvent().size(), 6u);
    auto boom = service_.FindDirectEvent(6);
    EXPECT_EQ(boom.Condition(), data::EventCondition::NONE);
    EXPECT_EQ(boom.Effect(), data::EventEffect::ITEM_PRICE_MOD);
    EXPECT_TRUE(service_.FindDirectEvent(2).InWindow());
    EXPECT_THROW(service_.FindDirectEvent(7), NoRowError);

    using data::EventCondition;
    const std::vector<EventCondition> some{EventCondition::CASH, EventCondition::NONE};
    // Rows 1 (weight 10) and 2 (weight 30): a draw of 0.2 lands in the first, 0.3 in the second.
    random_.PushValue(0.2f).PushValue(0.3f).PushValue(0.99f).PushValue(0.5f);
    // The weights add up to 40, so row 1 covers draws up to 10/40 = 0.25 and row 2 the rest. For
    // the journal events the sum is 25, and 0.99 of it is 24.75, past the 20 of row 3, so row 6 is
    // chosen.
    EXPECT_EQ(service_.FindRandomDirectEvent(some, true, true)->Id(), 1);
    EXPECT_EQ(service_.FindRandomDirectEvent(some, true, true)->Id(), 2);
    // Journal events: rows 3 (20) and 6 (5).
    EXPECT_EQ(service_.FindRandomDirectEvent({EventCondition::NONE}, true, false)->Id(), 6);
    EXPECT_EQ(service_.FindRandomDirectEvent({EventCondition::ITEM}, false, true)->Id(), 4);
}

TEST_F(DataServiceQueryTest, DirectEventWithoutCandidateGivesNone) {
    data::LogCapture log;
    // An empty list of conditions matches nothing; it does not mean that any condition will do.
    EXPECT_EQ(service_.FindRandomDirectEvent({}, true, true), std::nullopt);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info,
                     "No direct event with this conditions: positive=True, window=True, conditions=*EMPTY*"));
    EXPECT_EQ(service_.FindRandomDirectEvent({data::EventCondition::CASH, data::EventCondition::ITEM}, false,
                                             false),
              std::nullopt);
    // Each condition in the message is followed by a comma, the last one included.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "positive=False, window=False, conditions=CASH,ITEM,"));
    // The only candidate has frequency 0: nothing to weigh, no draw.
    EXPECT_EQ(service_.FindRandomDirectEvent({data::EventCondition::RARE_ITEM}, true, true), std::nullopt);
    // Covers all three calls above, since the count starts at zero with the test.
    EXPECT_EQ(random_.DrawCount(), 0);
}

TEST_F(DataServiceQueryTest, EncountersCarryTheirConditionsDialoguesAndChoicesInButtonOrder) {
    auto encounters = service_.FindAllEncounter();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(Ids(encounters), (std::vector<int>{1, 2}));
    const auto& police = *encounters[0];
    EXPECT_EQ(police.Description(), "A stolen watch, asked about \"quietly\"");
    EXPECT_EQ(police.NpcKey(), data::EncounterNPC::POLICEMAN);
    // Two conditions with different keys; the import refuses the same key twice for one encounter,
    // so the map loses none.
    EXPECT_EQ(data::Utils::DictionaryToString(police.ConditionMap()), "{DAY_PASSED=10,REPUTATION_MIN=40}");
    ASSERT_NE(police.GetDialogue(10), nullptr);
    EXPECT_EQ(police.GetStartingDialogue().Id(), 10);
    EXPECT_EQ(police.GetDialogue(10)->Description(), "Hello, \"friend\"");
    EXPECT_EQ(police.GetDialogue(11)->BaloonTextKey(), "police_1_end");
    // Dialogue 20 exists but belongs to encounter 2: the lookup stays within one encounter.
    EXPECT_EQ(police.GetDialogue(20), nullptr);

    const auto& choices = police.GetDialogue(10)->ChoiceList();
    // The checks below pick choices by position, so they depend on this order.
    EXPECT_EQ(Ids(choices), (std::vector<int>{100, 101, 102}));
    // A choice without a condition reads as NONE with an empty value, and -1 as next dialogue ends
    // the encounter.
    const auto& no = choices[1];
    EXPECT_EQ(no.ConditionKey(), data::DialogueChoiceConditionKey::NONE);
    EXPECT_EQ(no.ConditionValue(), "");
    EXPECT_EQ(no.EffectKey(), data::DialogueChoiceEffectKey::OUTCOME);
    EXPECT_EQ(no.EffectValue(), "POLICE1_KO");
    EXPECT_EQ(no.NextDialogueId(), -1);
    EXPECT_EQ(choices[0].NextDialogueId(), 11);
    EXPECT_EQ(police.GetDialogue(11)->ChoiceList()[0].EffectKey(), data::DialogueChoiceEffectKey::NONE);

    // Equal pointers show that the single lookup and the full list share one object.
    EXPECT_EQ(service_.FindEncounter(2), encounters[1]);
    EXPECT_EQ(service_.FindEncounter(2)->ItemKey(), "itemName_4");
    EXPECT_EQ(service_.FindEncounter(2)->GetDialogue(20)->ChoiceList()[0].EffectValue(), "200");
    EXPECT_EQ(service_.FindEncounter(7), nullptr);
}

TEST_F(DataServiceQueryTest, NamesDrawSexThenFirstNameThenSurname) {
    // Male names Mario, Luca, Mario (duplicates kept); female Anna, Giulia; five surnames of both sexes.
    random_.PushRange(1).PushRange(4);
    auto woman = service_.FindRandomGenerality(data::Sex::F);
    // Draw 1 takes the second female name and draw 4 the last of the five surnames.
    EXPECT_EQ(woman->getFullName(), "Giulia Gallo");
    // The person is put together from two separate draws, and its id is 0 instead of that of a
    // table row.
    EXPECT_EQ(woman->Id(), 0);
    EXPECT_EQ(random_.DrawCount(), 2);  // no toss for a given sex

    // Each person uses three draws in turn. A toss of 0.5 still gives a man, then index 2 gives
    // the second Mario and 0 gives Rossi; 0.51 gives a woman, then Anna and Bianchi. Index 2 is
    // valid only while duplicate names are kept, which makes common names more likely.
    random_.PushValue(0.5f).PushRange(2).PushRange(0).PushValue(0.51f).PushRange(0).PushRange(1);
    auto man = service_.FindRandomGenerality();
    EXPECT_EQ(man->Sex(), data::Sex::M);
    EXPECT_EQ(man->getFullName(), "Mario Rossi");
    auto other = service_.FindRandomGenerality();
    EXPECT_EQ(other->Sex(), data::Sex::F);
    EXPECT_EQ(other->getFullName(), "Anna Bianchi");
    EXPECT_EQ(random_.Remaining(), 0u);
}

TEST_F(DataServiceQueryTest, EmptyNamePoolsAndArticleTableGiveNoneWithAnError) {
    // The content is opened as a file nothing changes: change it between connections.
    service_.CloseConnection();
    {
        // The block closes this connection before the service opens the file again.
        SqliteConnection raw(folders_.WorkingCopy(), SqliteConnection::OpenMode::Existing);
        // Sex is stored as a number, and the rows with 1 are the female names that the search
        // below no longer finds.
        raw.Execute("DELETE FROM Generality WHERE Sex = 1");
        raw.Execute("DELETE FROM Article");
    }
    // Reopens the working file as it stands. Copying the packaged file over it again would bring
    // the deleted rows back.
    ASSERT_TRUE(service_.ConnectToDb());
    // Names are served from memory, so they have to be loaded again before the deletion shows.
    service_.LoadAllGenerality();
    data::LogCapture log;
    EXPECT_EQ(service_.FindRandomGenerality(data::Sex::F), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FindRandomGeneralityNameBySex found no name of sex F"));
    EXPECT_EQ(service_.FindRandomArticle(), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FindRandomArticle found no article"));
    EXPECT_EQ(random_.DrawCount(), 0);
}
