/*
 * Pins the arithmetic and the report texts of the simulation tools, then runs tools in the test
 * chamber. The first tests call a tool or a tally directly with numbers worked out by hand,
 * without an engine. The story checks build an encounter of their own and read the outcome from
 * the captured log, because the checker reports through error lines. The chamber tests go through
 * ChamberFixture, which loads the scene, steps once for the managers and captures the frame in
 * which the tools run; a check on live objects has to happen in the callback it takes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChamberFixture.h"
#include "data/Log.h"
#include "data/NPC.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "sim/AuctionSimulation.h"
#include "sim/EncounterDatabaseTest.h"
#include "sim/Histogram.h"
#include "sim/LevelReport.h"
#include "sim/MassiveAuctionStorageTest.h"
#include "sim/MassiveAuctionTest.h"
#include "sim/MassiveEncounterTest.h"
#include "sim/MassiveItemPrizeTest.h"
#include "sim/MassiveItemTest.h"
#include "sim/MassiveTreasureItemTest.h"
#include "sim/PriceBandTally.h"
#include "sim/RarityTally.h"
#include "sim/SimRegistry.h"
#include "sim/TestShopTable.h"
#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"
#include "text/LocalizationTestTables.h"

namespace korv::sim {
namespace {

TEST(SimulationToolsTest, PricesAndDatingsFallIntoTheirBands) {
    // A price on a bound stays in the lower band: 1000 is band 0 and 1001 band 1, just as 10000000
    // is band 5 and 10000001 band 6.
    const struct {
        int price;
        int band;
    } prices[] = {{1, 0},      {1000, 0},    {1001, 1},     {5000, 1},    {20000, 2},
                  {100000, 3}, {1000000, 4}, {10000000, 5}, {10000001, 6}};
    for (const auto& c : prices)
        EXPECT_EQ(PriceBandTally::BandOf(c.price), c.band) << c.price;
    // Datings run from new to old, and a bound belongs to the newer band: 1900 is band 0, 1899 is
    // band 1, and 999 falls past 1000 into band 4.
    const struct {
        int dating;
        int band;
    } datings[] = {{2020, 0}, {1900, 0}, {1899, 1}, {1800, 1}, {1600, 2}, {1000, 3}, {999, 4}};
    for (const auto& c : datings)
        EXPECT_EQ(MassiveItemTest::DatingBandOf(c.dating), c.band) << c.dating;
}

TEST(SimulationToolsTest, RarityBlockAveragesPerRarityAndRejectsAnUnknownRarity) {
    RarityTally rarities;
    rarities.Add(data::Rarity::MYTHIC, 25'000'000);
    rarities.Add(data::Rarity::COMMON, 5);
    rarities.Add(data::Rarity::COMMON, 2);
    LevelReport report("");
    // The 4 is the total that the shares divide by, not the three items added: two commons are 50%
    // and one mythic is 25%. The common average is (5 + 2) / 2 = 3.5, written as 4.
    rarities.AddBlock(report, 4);
    EXPECT_NE(report.Text().find("commonItemCount 2 - ( 50% ) - averageCommonPrice 4\n"), std::string::npos);
    EXPECT_NE(report.Text().find("mythicItemCount 1 - ( 25% ) - averageMythicPrice 2.5E+07\n\n"),
              std::string::npos);
    // The inner catch checks the message and throws again, because EXPECT_THROW sees only an
    // exception that leaves the block.
    EXPECT_THROW(
        {
            try {
                rarities.Add(static_cast<data::Rarity>(7), 1);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Don't know what to do with rarity 7");
                throw;
            }
        },
        std::runtime_error);
}

TEST(SimulationToolsTest, HistogramTiesKeepTheOrderOfFirstOccurrence) {
    Histogram<int> histogram;
    for (int key : {5, 3, 3, 9, 5, 1})
        histogram.Add(key);
    // 5 and 3 both occur twice and 5 was added first, so it leads; 9 stands before 1 for the same
    // reason. Breaking ties by ascending key would swap both pairs.
    const std::vector<std::pair<int, int>> byCount{{5, 2}, {3, 2}, {9, 1}, {1, 1}};
    EXPECT_EQ(histogram.ByCount(), byCount);
    const std::vector<std::pair<int, int>> byKey{{1, 1}, {3, 2}, {5, 2}, {9, 1}};
    EXPECT_EQ(histogram.ByKey(), byKey);
}

TEST(SimulationToolsTest, BidLadderCountsTheLastStepByTheFlag) {
    MassiveAuctionTest tool;
    // An opening bid already above the maximum bid.
    EXPECT_EQ(tool.ClimbLadder(300, 280).numberOfBids, 1);
    EXPECT_EQ(tool.ClimbLadder(300, 280).pricePaid, 300);
    // 98 -> 104 -> 114 passes 105.
    EXPECT_EQ(tool.ClimbLadder(98, 105).numberOfBids, 3);
    // The opening bid counts as a bid, so 98, 104 and 114 make three, and the price paid is the
    // last of them although it is above the maximum.
    EXPECT_EQ(tool.ClimbLadder(98, 105).pricePaid, 114);
    // With the flag off both ladders take one more step: 300 climbs by 25 to 325 for two bids, and
    // the ladder from 98 makes four bids where it made three.
    tool.CONSIDER_MAX_BID = false;
    EXPECT_EQ(tool.ClimbLadder(300, 280).numberOfBids, 2);
    EXPECT_EQ(tool.ClimbLadder(300, 280).pricePaid, 325);
    EXPECT_EQ(tool.ClimbLadder(98, 105).numberOfBids, 4);
}

// The five numbers of an auction are the starting bid, the maximum bid, the number of bids, the
// price paid and the final price. The percentage is the price paid over the final price, so 77
// over 70 is 110%.
TEST(SimulationToolsTest, AuctionExtremesAndThresholds) {
    MassiveAuctionTest tool;
    AuctionSimulation::LevelStats stats(tool);
    // Percentages 90 (low), 110 (high) and 100 (middle); prices paid only fall after the first.
    for (auto auction :
         {AuctionSimulation::Auction{50, 80, 3, 90, 100}, AuctionSimulation::Auction{40, 60, 2, 77, 70},
          AuctionSimulation::Auction{30, 50, 1, 60, 60}}) {
        // The test raises the auction count itself. The shares in the report are taken from three
        // auctions, so one auction in a threshold band is 33.33334%.
        ++stats.auctions;
        stats.Record(auction);
    }
    LevelReport report("");
    stats.AddLines(report);
    const auto& text = report.Text();
    // The third auction has the fewest bids, and the line carries the figures of that same
    // auction.
    EXPECT_NE(text.find("lowestNumberOfBids 1 - startingBid 30 - maxBid 50 - pricePaid 60 - finalPrice 60\n"),
              std::string::npos);
    // The bid counts run 3, 2, 1 and never rise, and without a rise the report leaves the highest
    // line out.
    EXPECT_EQ(text.find("highestNumberOfBids"), std::string::npos);
    // The first price paid sets both extremes.
    EXPECT_NE(text.find("minimumPricePaid 60\nmaximumPricePaid 90\n"), std::string::npos);
    EXPECT_NE(text.find("BelowLowThresholdOccurrencies 1 ( 33.33334% )\n"), std::string::npos);
    EXPECT_NE(text.find("BetweenThresholdsOccurrencies 1 ( 33.33334% )\n"), std::string::npos);
    EXPECT_NE(text.find("AboveHighThresholdOccurrencies 1 ( 33.33334% )\n\n"), std::string::npos);
    // Only the first auction, 90 over 100, lies below the low threshold, so the average is its own
    // 90%.
    EXPECT_NE(text.find("averagePercentagePricePerItemBelowThreshold 90%\n"), std::string::npos);
}

TEST(SimulationToolsTest, StorageSharesOfThePricePaidAddUpToIt) {
    std::vector<data::NPC> sellers(3);
    const int prices[] = {100, 200, 700};
    for (int i = 0; i < 3; ++i)
        sellers[i].Item().SetFinalPrice(prices[i]);
    // The prices add up to 1000. Shares before the last are rounded down, so 503 * 200 / 1000 =
    // 100.6 becomes 100. The last seller takes what is left, 503 - 50 - 100 = 353 rather than 352,
    // and the sum stays exact.
    EXPECT_EQ(MassiveAuctionStorageTest::SharesOfPricePaid(sellers, 503),
              (std::vector<std::int64_t>{50, 100, 353}));
}

TEST(SimulationToolsTest, StakesAndForgingCosts) {
    MassiveItemPrizeTest prizes;
    // Stakes for levels 1 to 9 in order, so a level reads the entry one below its number.
    const int stakes[] = {1845, 7680, 20866, 41778, 74851, 143092, 239283, 376646, 582592};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(prizes.RareStake(static_cast<data::PCLevel>(level)), stakes[level - 1]) << level;
    EXPECT_EQ(MassiveTreasureItemTest::ForgingCost(110, 100), 3);
    EXPECT_EQ(MassiveTreasureItemTest::ForgingCost(111, 100), 4);
    // Gaps of 10, 11 and 100 over the same second value give 3, 4 and 31. The last is not the 30
    // that scaling up the first would give.
    EXPECT_EQ(MassiveTreasureItemTest::ForgingCost(200, 100), 31);
}

TEST(SimulationToolsTest, EncounterConditionsFollowTheEditorFields) {
    data::LogCapture log;
    MassiveEncounterTest tool;
    // Zero counts as a set value: it still puts HAS_FAKES=0 in the map, so HAS_FAKES is met and
    // HAS_NO_FAKES is not, although no fakes are owned.
    tool.fakesOwned = 0;
    tool.empOwned = 1;
    tool.SetConditions();
    std::string set;
    // Joined in the map's own iteration order, so the expected text fixes the order of the
    // conditions as well as their values.
    for (const auto& [key, value] : tool.validConditionMap)
        set += std::string(data::EnumName(key)) + "=" + value + ",";
    EXPECT_EQ(set,
              "CASH=10000,ITEM=5,REPUTATION=HONEST,HAS_FAKES=0,HAS_EMP=1,HAS_NO_EPIC_ITEMS=TRUE,"
              "HAS_NO_LEGENDARY_ITEMS=TRUE,HAS_NO_MYTHIC_ITEMS=TRUE,");
    auto encounter = [](data::EncounterConditionKey key, std::string value) {
        data::Encounter e;
        e.ConditionMap().Add(key, std::move(value));
        return e;
    };
    using Key = data::EncounterConditionKey;
    EXPECT_TRUE(tool.IsValidEncounter(encounter(Key::HAS_FAKES, "")));
    EXPECT_FALSE(tool.IsValidEncounter(encounter(Key::HAS_NO_FAKES, "")));
    // No outcome is among the conditions set, so asking for its absence succeeds and asking for
    // its presence fails.
    EXPECT_TRUE(tool.IsValidEncounter(encounter(Key::NOT_OUTCOME, "POLICE1_OK")));
    EXPECT_FALSE(tool.IsValidEncounter(encounter(Key::OUTCOME, "POLICE1_OK")));
    // The reputation set is HONEST, which satisfies a minimum of SUSPECT but goes beyond a maximum
    // of SUSPECT.
    EXPECT_TRUE(tool.IsValidEncounter(encounter(Key::REPUTATION_MIN, "SUSPECT")));
    EXPECT_FALSE(tool.IsValidEncounter(encounter(Key::REPUTATION_MAX, "SUSPECT")));
    // One is owned and two are asked for, so the encounter is refused, and the log line names both
    // numbers.
    EXPECT_FALSE(tool.IsValidEncounter(encounter(Key::HAS_EMP, "2")));
    EXPECT_TRUE(log.Contains(data::LogLevel::Info, "CONDIZIONE HAS_EMP NON SODDISFATTA - 1 < 2"));
    MassiveEncounterTest unset;
    unset.SetConditions();
    // Clearing here leaves only what IsValidEncounter logs. With the field unset the encounter is
    // refused as well, but without a message.
    log.Clear();
    EXPECT_FALSE(unset.IsValidEncounter(encounter(Key::HAS_EMP, "2")));
    EXPECT_EQ(log.Lines().size(), 0u);
}

/// The story checks over a small encounter of the test's own, against a one-key table.
class EncounterChecksTest : public ::testing::Test {
protected:
    // The defaults make a choice that raises no finding: its key is in the table, and a next
    // dialogue of -1 is not reported as absent.
    static data::DialogueChoice Choice(int id, int buttonOrder, std::string key = "known", int next = -1) {
        data::DialogueChoice choice;
        choice.SetId(id);
        choice.SetButtonOrder(buttonOrder);
        choice.SetTextKey(std::move(key));
        choice.SetNextDialogueId(next);
        return choice;
    }
    static data::Dialogue Dialogue(int id, bool start, std::vector<data::DialogueChoice> choices) {
        data::Dialogue dialogue;
        dialogue.SetId(id);
        dialogue.SetIsStart(start);
        dialogue.SetBaloonTextKey("known");
        dialogue.SetChoiceList(std::move(choices));
        return dialogue;
    }
    // Keeps the error lines in the order they were logged, so a test can compare the sequence of
    // the checks and not just their presence.
    std::vector<std::string> Findings(const data::Encounter& encounter) {
        data::LogCapture log;
        EncounterDatabaseTest::CheckEncounter(encounter);
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.level == data::LogLevel::Error)
                lines.push_back(line.message);
        return lines;
    }

    // Members are destroyed in reverse order, so the store outlives the scope built on it.
    storage::MemoryPreferenceStore store;
    storage::ScopedPreferenceStore preferences{store};
    korv::test::LocalizationTestTables tables{{{"English", "Key,Text\nknown,Known\n"}}};
};

TEST_F(EncounterChecksTest, ButtonOrdersStartsTextsAndNextDialogues) {
    data::Encounter encounter;
    encounter.SetId(9);
    // Button orders 0 and 2 leave a gap at 1.
    encounter.DialogueMap().Add(1, Dialogue(1, true, {Choice(10, 0), Choice(11, 2)}));
    // Orders 1 and 2 lack a 0, the key of choice 21 is not in the table, and its next dialogue 0
    // is reported, unlike -1, because no dialogue has that id.
    encounter.DialogueMap().Add(2, Dialogue(2, true, {Choice(20, 1), Choice(21, 2, "missing", 0)}));
    // The orders are complete and dialogue 1 exists, so choice 31 is reported for its empty text
    // key alone.
    encounter.DialogueMap().Add(3, Dialogue(3, true, {Choice(30, 0), Choice(31, 1, "", 1), Choice(32, 2)}));
    // The brainwasher condition excuses an empty text key: this choice yields no finding, while
    // choice 31 does.
    auto brainwasher = Choice(40, 0, "");
    brainwasher.SetConditionKey(data::DialogueChoiceConditionKey::HAS_BRAINWASHER_POWER);
    encounter.DialogueMap().Add(4, Dialogue(4, false, {brainwasher}));
    // Findings come dialogue by dialogue. In dialogue 2 those of the choices precede the one about
    // button order 0. The starts are judged last, with a single line although three dialogues are
    // marked.
    const std::vector<std::string> expected{
        "Dialogue 1 has choices with buttonOrder 2 but not 1",
        "Localization key missing error in Dialogue id 2 and choice id 21",
        "DialogueChoice has nexDialogueId 0 not present in encounter id 9",
        "Dialogue 2 has choices without buttonOrder 0",
        "Localization key empty in Dialogue id 3 and choice id 31",
        "More than one starting dialogue in encounter id 9",
    };
    EXPECT_EQ(Findings(encounter), expected);
    data::Encounter empty;
    empty.SetId(5);
    EXPECT_EQ(Findings(empty), std::vector<std::string>{"No starting dialogue in encounter id 5"});
}

TEST(SimulationChamberTest, TheChamberPlacesEveryToolWithGoOff) {
    test::ChamberFixture fixture;
    // Both lists are sorted because only their contents must agree. The count below also notices a
    // tool that has gone from both.
    auto placed = fixture.chamber.Tools();
    auto registered = SimRegistry::ToolNames();
    std::sort(placed.begin(), placed.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(placed, registered);
    EXPECT_EQ(SimRegistry::ToolNames().size(), 15u);
    // An unknown tool name throws, so a misspelt name in a test cannot pass for a tool that found
    // nothing to report.
    EXPECT_THROW(fixture.chamber.SetField("NoSuchTool", "go", true), std::invalid_argument);
}

TEST(SimulationChamberTest, TheRealContentHasEveryTextAndPicture) {
    test::ChamberFixture fixture;
    fixture.Go("EncounterDatabaseTest");
    fixture.Go("MassiveItemSpriteTest");
    const auto lines = fixture.Run();
    EXPECT_EQ(test::ChamberFixture::ErrorCount(lines), 0);
    const auto text = test::ChamberFixture::InfoText(lines);
    EXPECT_NE(text.find("ItemSpriteTest ended with 0 error(s)"), std::string::npos) << text;
    EXPECT_NE(text.find("Total time in ms: <masked>"), std::string::npos);
}

TEST(SimulationChamberTest, ThePictureTableWrapsAroundTheItemsAndTheOverlays) {
    test::ChamberFixture fixture;
    // The checks run inside the callback because the run and its scene are gone once Run returns.
    // A failed ASSERT leaves only the callback, not the test.
    fixture.Run(1, [](engine::Engine& engine) {
        auto* table = engine.Scene().FindObjectOfType<TestShopTable>();
        ASSERT_NE(table, nullptr);
        // With a single item, wrapping around and staying put would look the same.
        ASSERT_GT(table->maxItems, 1);
        // Going back from item 1 lands on the last item, and going forward from there returns to
        // 1; item ids start at 1, not 0.
        table->ItemButton(false);
        EXPECT_EQ(table->itemId, table->maxItems);
        table->ItemButton(true);
        EXPECT_EQ(table->itemId, 1);
        EXPECT_NE(table->body->GetSprite(), nullptr);
        auto* name = engine.Scene().Find(TestShopTable::ITEM_NAME_PATH)->GetComponent<engine::Text>();
        EXPECT_FALSE(name->GetText().empty());
        // The overlay ids run from 0 to 3: three presses reach the last, and the fourth returns to
        // 0.
        for (int press = 0; press < 3; ++press)
            table->ConditionsButton();
        EXPECT_EQ(table->conditionsId, 3);
        table->ConditionsButton();
        EXPECT_EQ(table->conditionsId, 0);
    });
}

}  // namespace
}  // namespace korv::sim
