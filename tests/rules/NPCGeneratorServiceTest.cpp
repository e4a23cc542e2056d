/*
 * Checks how customers and employee candidates are generated: the length of the queue, the price a
 * customer has in mind, the traits, and whether a customer buys or sells. Most single formulas are
 * fed scripted draws and compared with exact numbers, while whole customers come from seeded
 * streams and are checked for rules that hold whatever was drawn. The shop tests set up a game and
 * its inventory first, because the generator reads them without being handed either one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ShopFixtures.h"
#include "data/RandomStream.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/NPCGeneratorService.h"
#include "rules/ShopManager.h"

namespace korv::rules {
namespace {

using data::Rarity;

// Sets the final rarity and nothing else, which is enough for the customer bonus that depends on
// the rarities in stock.
data::InventoryItem ItemOfRarity(Rarity rarity) {
    data::InventoryItem item;
    item.Item().SetFinalRarity(rarity);
    return item;
}

// The top of the range is a, capped at the queue size, and the bottom is a minus the queue size
// plus one, but at least 1. A luck of 1.0 gives a = 15, so 6 to 10; a luck of 1.4 gives 19, so
// exactly 10. Events of 0.5 turn 5 into 7.5, rounded up to 8.
TEST(NPCGeneratorServiceTest, QueueLengthBounds) {
    struct Case {
        int queueSize;
        float luck;
        float events;
        int lower;
        int upper;
    };
    // a = ceil((0.5 + luck) * 10) grown by the events' share; -100 % or below still gives one.
    const std::vector<Case> cases{
        {10, 0.0f, 0.0f, 1, 5},  {10, 1.0f, 0.0f, 6, 10}, {10, 1.4f, 0.0f, 10, 10},
        {10, 0.0f, -1.0f, 1, 1}, {10, 0.0f, -2.0f, 1, 1}, {10, 0.0f, 0.5f, 1, 8},
    };
    for (const auto& c : cases) {
        data::ScriptedRandom random;
        random.PushRange(c.lower);
        data::ScopedRandomStream scope(random);
        EXPECT_EQ(NPCGeneratorService::GenerateCustomersQueueLength(c.queueSize, {}, c.luck, c.events, 0.0f),
                  c.lower)
            << c.luck << " " << c.events;
        // The range's top is the bound plus one: a seeded stream never leaves the bounds.
        data::SeededRandom seeded(3);
        // Takes the place of the scripted stream for the rest of this pass.
        data::ScopedRandomStream inner(seeded);
        for (int i = 0; i < 50; ++i) {
            const int n =
                NPCGeneratorService::GenerateCustomersQueueLength(c.queueSize, {}, c.luck, c.events, 0.0f);
            EXPECT_GE(n, c.lower);
            EXPECT_LE(n, c.upper);
        }
    }
}

// The product is rounded up, so a tiny excess from float addition would add a whole customer:
// 4.0000005 would become 5. The two cases show the effect on either end of the range.
TEST(NPCGeneratorServiceTest, QueueLengthSharesAreSummedExactly) {
    struct Case {
        std::string name;
        int queueSize;
        std::vector<data::InventoryItem> inventory;
        float luck, events, advertiser;
        int lower, upper;
    };
    // Two RARE items contribute 0.1, so 0.05 each; the eight in the second case reach the ceiling
    // of 0.4.
    const std::vector rare(2, ItemOfRarity(Rarity::RARE));
    const std::vector<Case> cases{
        // 0.1 + 0.5 + 0.05 + 0.15 of 5 is 4, where the single-precision sum makes 4.0000005.
        {"one luck point and an advertiser", 5, rare, 0.05f, 0.0f, 0.15f, 1, 4},
        // 0.4 + 0.5 + 0.2 + 0.3 of 5 is 7, not 8: the count is drawn from 3, not from 4.
        {"the rarity ceiling, four luck points, an advertiser of level 2", 5,
         std::vector(8, ItemOfRarity(Rarity::RARE)), 0.05f * 4, 0.0f, 0.15f * 2, 3, 5},
    };
    // The one draw of the count shows its bounds.
    struct BoundsRecorder final : data::RandomSource {
        std::pair<int, int> bounds;
        float Value() override { throw std::logic_error("no value draw"); }
        int Range(int min, int maxExclusive) override {
            // Turned into an inclusive pair, so it can be compared with the bounds in the table.
            bounds = {min, maxExclusive - 1};
            return min;
        }
    };
    for (const Case& c : cases) {
        BoundsRecorder random;
        data::ScopedRandomStream scope(random);
        NPCGeneratorService::GenerateCustomersQueueLength(c.queueSize, c.inventory, c.luck, c.events,
                                                          c.advertiser);
        EXPECT_EQ(random.bounds, std::make_pair(c.lower, c.upper)) << c.name;
    }
}

// RARE adds 0.05 and EPIC 0.10, which makes 0.15 together. Summing ends once 0.4 is reached, so
// what follows in the list is not looked at.
TEST(NPCGeneratorServiceTest, RarityBonusStopsAtItsCeiling) {
    const std::vector legendary(3, ItemOfRarity(Rarity::LEGENDARY));
    EXPECT_FLOAT_EQ(NPCGeneratorService::GetCustomerBonusByRarity(legendary), 0.4f);
    EXPECT_FLOAT_EQ(NPCGeneratorService::GetCustomerBonusByRarity(
                        {ItemOfRarity(Rarity::RARE), ItemOfRarity(Rarity::EPIC)}),
                    0.15f);
    // The visit stops at the ceiling, before a broken row further on.
    std::vector<data::InventoryItem> past = {ItemOfRarity(Rarity::MYTHIC), ItemOfRarity(Rarity::MYTHIC),
                                             ItemOfRarity(static_cast<Rarity>(9))};
    EXPECT_FLOAT_EQ(NPCGeneratorService::GetCustomerBonusByRarity(past), 0.4f);
    // Standing alone, the same broken row is reached before the ceiling, and it throws.
    EXPECT_THROW(NPCGeneratorService::GetCustomerBonusByRarity({ItemOfRarity(static_cast<Rarity>(9))}),
                 std::invalid_argument);
}

TEST(NPCGeneratorServiceTest, EstimatesAndFinalPrices) {
    // Two uniform draws per normal try; (0.5, 0.25) lands on the middle of the range.
    auto middle = [](bool seller, int greed, int competence) {
        data::ScriptedRandom random;
        // Either number is enough to land on the middle: the logarithm of 1.0 is 0, so the
        // deviation has no length, and 0.25 is a quarter turn, where the cosine is 0.
        random.PushValues({1.0f, 0.25f});
        data::ScopedRandomStream scope(random);
        return NPCGeneratorService::CalculateEstimatedPrice(seller, 1000, greed, competence);
    };
    // Greed moves the estimate in the customer's favour: a score of 3 adds 30 percent for a seller
    // and takes 30 percent off for a buyer.
    EXPECT_EQ(middle(true, 3, 3), 1300);
    EXPECT_EQ(middle(false, 3, 3), 700);
    EXPECT_EQ(middle(true, 0, 0), 1000);
    // A buyer goes 10 percent above the estimate and a seller 10 percent below it; being a
    // collector adds another 10 percent in both roles, which brings the seller back to 1000.
    EXPECT_EQ(NPCGeneratorService::CalculateFinalPrice(false, 1000, true), 1200);
    EXPECT_EQ(NPCGeneratorService::CalculateFinalPrice(true, 1000, false), 900);
    EXPECT_EQ(NPCGeneratorService::CalculateFinalPrice(true, 1000, true), 1000);
    EXPECT_EQ(NPCGeneratorService::CalculateFinalPrice(false, 1000, false), 1100);
    data::SeededRandom seeded(5);
    data::ScopedRandomStream scope(seeded);
    for (int i = 0; i < 100; ++i) {
        const int seller = NPCGeneratorService::CalculateEstimatedPrice(true, 1000, 3, 3);
        // With a competence of 3 the deviation is 2 percent of the item's price, around the 1300
        // that the greed gives: 1280 to 1320.
        EXPECT_GE(seller, 1280);
        EXPECT_LE(seller, 1320);
    }
}

// Trait scores run from -3 to 3. A value beyond them raises an error and is not pulled back to the
// nearest entry.
TEST(NPCGeneratorServiceTest, TablesRaiseOutsideTheirRange) {
    EXPECT_FLOAT_EQ(NPCGeneratorService::GetNPCEstimatedPriceMinDeviation(-3), 0.75f);
    EXPECT_FLOAT_EQ(NPCGeneratorService::GetNPCEstimatedPriceMaxDeviation(3), 1.02f);
    EXPECT_EQ(NPCGeneratorService::GetConfidenceLevelFromCompetence(2), data::ConfidenceLevel::P99_8);
    EXPECT_THROW(NPCGeneratorService::GetNPCEstimatedPriceMinDeviation(4), std::invalid_argument);
    EXPECT_THROW(NPCGeneratorService::GetNPCEstimatedPriceMaxDeviation(-4), std::invalid_argument);
    EXPECT_THROW(NPCGeneratorService::GetConfidenceLevelFromCompetence(4), std::invalid_argument);
    EXPECT_THROW(NPCGeneratorService::GenerateEmployeeLevel(10), std::invalid_argument);
}

TEST(NPCGeneratorServiceTest, GreedFollowsThePlayersLevel) {
    // The weighted choice takes u in [0, total): at level 1 the weights of -3..3 are 6,5,4,3,2,1,1.
    auto greedAt = [](int level, float u) {
        data::ScriptedRandom random;
        random.PushValue(u);
        data::ScopedRandomStream scope(random);
        return NPCGeneratorService::generateGreedScore(level);
    };
    EXPECT_EQ(greedAt(1, 0.0f), -3);
    // The weights add up to 22, and 0.99 of that is 21.78. The first six weights end at 21, so the
    // choice falls to the last score.
    EXPECT_EQ(greedAt(1, 0.99f), 3);
    EXPECT_EQ(greedAt(5, 0.5f), 0);
    EXPECT_EQ(greedAt(9, 0.0f), -3);
}

TEST(NPCGeneratorServiceTest, ImpatienceGrowsWithTheLevelFromFifteenPercentAtLevelOne) {
    // 0.15 + 0.07 x (level - 1): 0.15 at level 1, 0.22 at level 2, 0.71 at level 9.
    struct Case {
        int level;
        // The draws keep clear of the edge itself, so the rounding of 0.15 + 0.07 x (level - 1)
        // cannot decide a case.
        float draw;
        bool impatient;
    };
    for (const Case c : {Case{1, 0.149f, true}, Case{1, 0.16f, false}, Case{2, 0.219f, true},
                         Case{2, 0.23f, false}, Case{9, 0.709f, true}, Case{9, 0.72f, false}}) {
        data::ScriptedRandom random;
        random.PushValue(c.draw);
        data::ScopedRandomStream scope(random);
        EXPECT_EQ(NPCGeneratorService::generateImpatientTrait(c.level), c.impatient)
            << "level " << c.level << ", draw " << c.draw;
    }
}

// Gives each test a new game with a shop, next to its own content tables. The members are built
// from top to bottom: the scope needs the content and the shop manager needs the games.
class NPCGeneratorShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        games.StartNewGame();
        games.Game().Shop().BaseShop().emplace().SetInventorySize(10);
    }
    test::FakeItemContent content = test::FakeItemContent::Full();
    ScopedItemContent contentScope{content};
    GameManager games;
    ShopManager shop{games};
};

// The inventory is empty, so there is nothing a buyer could ask for. Even a customer requested as
// a BUYER becomes a seller, and the price must follow the new role, not the requested one.
TEST_F(NPCGeneratorShopTest, WithNothingToSellEveryoneSells) {
    data::SeededRandom seeded(11);
    data::ScopedRandomStream scope(seeded);
    for (int i = 0; i < 30; ++i) {
        const data::NPC npc = NPCGeneratorService::generateNewNPC(1);
        EXPECT_TRUE(npc.isSeller());
        EXPECT_TRUE(npc.InventoryId().empty());
    }
    // A customer forced to buy turns seller with a new item, priced as a seller.
    const data::NPC forced = NPCGeneratorService::generateNewNPC(1, data::NPCType::BUYER);
    EXPECT_TRUE(forced.isSeller());
    // The price is worked out again from the customer's own estimate and collector trait, because
    // the seeded draws are not known here.
    EXPECT_EQ(forced.FinalPrice(),
              NPCGeneratorService::CalculateFinalPrice(true, forced.EstimatedPrice(), forced.Collector()));
}

// The inventory id tells the two apart. A buyer in the shop refers to an item in stock, while a
// bidder is given the item directly and has no id. The bidder keeps the type BUYER, although the
// final price uses the seller's side of the formula.
TEST_F(NPCGeneratorShopTest, ABuyerAsksForASellableItemAndABidderIsPricedAsASeller) {
    data::Item wanted;
    wanted.SetFinalPrice(500);
    wanted.SetFinalRarity(Rarity::COMMON);
    const std::string id = shop.AddItem(wanted, 300, 400, false).Id();
    data::SeededRandom seeded(2);
    data::ScopedRandomStream scope(seeded);
    const data::NPC buyer = NPCGeneratorService::generateNewNPC(1, data::NPCType::BUYER);
    EXPECT_TRUE(buyer.isBuyer());
    EXPECT_EQ(buyer.InventoryId(), id);
    EXPECT_EQ(buyer.FinalPrice(),
              NPCGeneratorService::CalculateFinalPrice(false, buyer.EstimatedPrice(), buyer.Collector()));

    const data::NPC bidder = NPCGeneratorService::generateNewNPC(1, data::NPCType::BUYER, wanted);
    EXPECT_TRUE(bidder.isBuyer());
    EXPECT_TRUE(bidder.InventoryId().empty());
    EXPECT_EQ(bidder.FinalPrice(),
              NPCGeneratorService::CalculateFinalPrice(true, bidder.EstimatedPrice(), bidder.Collector()));
}

TEST(NPCGeneratorServiceTest, AnEmployeeCandidateIsPricedByTypeAndLevel) {
    data::ScriptedRandom random;
    // One range draw and one value settle the whole candidate; the check on the remaining draws
    // fails if either goes unused.
    random.PushRange(0).PushValue(0.0f);
    data::ScopedRandomStream scope(random);
    const data::Employee expert = NPCGeneratorService::generateNewEmployee(true, 2);
    EXPECT_EQ(expert.EmployeeType(), data::EmployeeType::EXPERT);
    EXPECT_EQ(expert.Level(), 1);
    EXPECT_EQ(expert.Cost(), expert.GetFinalCost());
    EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace korv::rules
