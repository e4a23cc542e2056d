/*
 * Checks the shop's rules on a real GameManager with fake content rows: employee tasks, forging
 * and fake prices, staffing limits, the shop window, removals and the start of a new game. The
 * fixture starts a game and gives it a shop and cash; its helpers then put items, staff and tasks
 * into that same game. Tests call ShopManager and read the outcome back from the game's state.
 * Where chance matters, a scripted or seeded stream is installed before the call, scripted when
 * the order of draws is itself under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShopFixtures.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"

using namespace korv;
using data::EmployeeType;
using data::GameStatType;
using data::Quality;
using data::Rarity;
using rules::ShopManager;
using rules::test::FakeItemContent;

namespace {

class ShopManagerTest : public ::testing::Test {
protected:
    // StartNewGame has to come first, because the premises and the cash are written into the game
    // it sets up.
    void SetUp() override {
        manager.StartNewGame();
        data::BaseShop premises;
        premises.SetId(1);
        // Room for twenty items and eight employees is more than the tests here use, so these
        // limits do not get in the way unless a test lowers them.
        premises.SetInventorySize(20);
        premises.SetWorkingLocations(8);
        premises.SetPosition(data::Position::MAIN_STREET);
        Game().Shop().SetBaseShop(premises);
        Game().InitializeCash(100'000);
    }

    data::Game& Game() { return manager.Game(); }

    // Adds an item bought for 50 and returns the shop's own copy, not the local one. The reference
    // leads into a vector, so it may dangle after the next item is added or removed; tests that
    // add more items keep the id or a copy instead.
    data::InventoryItem& Own(Rarity rarity, Quality quality, bool authentic, int finalPrice = 0) {
        data::Item item;
        item.SetBaseItem(content.baseItems[rarity][0]);
        item.SetQuality(quality);
        item.SetAuthentic(authentic);
        item.SetDating(1950);
        // Rarity and price are worked out from the fields set above, so those must be set first. A
        // finalPrice other than 0 then replaces the computed price.
        item.AssignFinalRarity();
        item.AssignFinalPrice();
        if (finalPrice)
            item.SetFinalPrice(finalPrice);
        return shop.AddItem(item, 50, 0, false);
    }

    // Hires through the shop and looks the employee up again by id, so the caller gets the shop's
    // record and not the local variable.
    data::Employee& Employ(EmployeeType type, int level) {
        data::Employee employee;
        employee.SetEmployeeType(type);
        employee.SetLevel(level);
        shop.Hire(employee, true);
        return *shop.GetEmployee(employee.Id());
    }

    // Writes the task straight into the game, past any check the shop would make, so a test can
    // also plant a task whose employee or item does not exist. A life of 0 means the next
    // ResolveEmployeeTasks finishes it.
    void Task(const data::Employee& employee, const data::InventoryItem& item) {
        data::EmployeeTask task;
        task.SetEmployeeId(employee.Id());
        task.SetInventoryItemId(item.Id());
        task.SetLife(0);
        Game().Shop().EmployeeTasks().push_back(task);
    }

    // The order of these members matters: scopedContent is built from content, and shop and skills
    // from manager. They are destroyed in reverse, so none outlives what it was built from.
    FakeItemContent content = FakeItemContent::Full();
    rules::ScopedItemContent scopedContent{content};
    rules::GameManager manager;
    ShopManager shop{manager};
    rules::PCManager skills{manager};
};

}  // namespace

// Runs four cases in one game. A treasure means the expert found a hidden context and the item
// received it; the estimate is made in all four cases, with or without a treasure.
TEST_F(ShopManagerTest, ExpertTasks) {
    // The treasure test, then the feature's coin (context) and weight (UNCOMMON); the estimate follows.
    const struct {
        bool authentic;
        bool contextRows;
        std::vector<float> draws;
        bool treasure;
    } cases[] = {
        {true, true, {0.0f, 0.0f, 0.0f}, true},
        {true, false, {0.0f, 0.0f, 0.0f}, false},  // found, but no row to add: nothing announced
        {true, true, {0.99f}, false},
        {false, true, {}, false},  // a fake holds no treasure and draws no test
    };
    for (const auto& c : cases) {
        // Emptied in every round, so that the second case finds the treasure but has no UNCOMMON
        // context to attach.
        content.contexts[Rarity::UNCOMMON].clear();
        if (c.contextRows)
            content.contexts[Rarity::UNCOMMON].push_back(
                FakeItemContent::Feature<data::ItemContext>(222, Rarity::UNCOMMON, 1.5f, 1900, 1999));
        // Staff and inventory are reset between cases, but the statistics are not; that is why the
        // total after the loop is 4.
        Game().Shop().SetActiveEmployees({});
        Game().Shop().InventoryList().clear();
        data::InventoryItem& item = Own(Rarity::COMMON, Quality::GOOD, c.authentic);
        Task(Employ(EmployeeType::EXPERT, 1), item);
        // Installed after the item and the expert have been created, so the script is left for
        // ResolveEmployeeTasks.
        rules::test::PrefixRandom random(c.draws);
        data::ScopedRandomStream scoped(random);
        const auto results = shop.ResolveEmployeeTasks();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(random.Consumed());
        EXPECT_EQ(results[0].Treasure(), c.treasure);
        EXPECT_EQ(results[0].Cost(), 0);
        EXPECT_EQ(item.Item().HasContext(), c.treasure);
        EXPECT_TRUE(item.EstimatedByExpert());
        // The expert's verdict follows the truth: a fake becomes a known fake, an authentic item
        // does not.
        EXPECT_EQ(item.IdentifiedAsCounterfeit(), !c.authentic);
        EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
    }
    EXPECT_EQ(Game().GameStats().Stats().Find(GameStatType::EXPERT_TASKS_COMPLETED)->GameTotal(), 4);
}

// A restorer of level 1 lifts both BAD and GOOD to VERY_GOOD at no cost. A forger adds a feature,
// charges for the gain in price and turns an authentic item into a known fake.
TEST_F(ShopManagerTest, RestorerAndForgerTasks) {
    data::SeededRandom random(3);
    data::ScopedRandomStream scoped(random);
    for (const Quality quality : {Quality::BAD, Quality::GOOD}) {
        data::InventoryItem& item = Own(Rarity::COMMON, quality, true);
        Task(Employ(EmployeeType::RESTORER, 1), item);
        // at(0) throws when no result came back, which fails the test instead of reading past the
        // end.
        EXPECT_EQ(shop.ResolveEmployeeTasks().at(0).Cost(), 0);
        EXPECT_EQ(item.Item().Quality(), Quality::VERY_GOOD);
    }

    data::InventoryItem& forged = Own(Rarity::COMMON, Quality::GOOD, true);
    // Price and cash are saved first because resolving the task changes both; the cost is checked
    // against the gain between the two prices.
    const int before = forged.Item().FinalPrice();
    const int cash = Game().Cash();
    Task(Employ(EmployeeType::FORGER, 2), forged);
    const int cost = shop.ResolveEmployeeTasks().at(0).Cost();
    // The seeded stream decides which kind of feature is added, so either one is accepted.
    ASSERT_TRUE(forged.Item().HasContext() || forged.Item().HasPersonality());
    EXPECT_EQ(cost, ShopManager::ForgeCost(forged.Item().FinalPrice() - before));
    EXPECT_GT(cost, 0);
    EXPECT_EQ(Game().Cash(), cash - cost);
    // The forging cost is added to what the shop has paid for the item: the 50 from Own plus the
    // cost.
    EXPECT_EQ(forged.Payed(), 50 + cost);
    EXPECT_FALSE(forged.Item().Authentic());
    EXPECT_TRUE(forged.IdentifiedAsCounterfeit());
}

TEST(ShopManagerForgeCostTest, ThirtyPercentOfTheGainRoundedUpExactly) {
    // A gain of 101 gives 30.3 and costs 31; a gain of 1 gives 0.3 and costs 1; 10 gives exactly 3
    // and stays there. Two billion times three no longer fits a 32-bit int, so the last case also
    // guards against overflow on the way.
    struct Case {
        int gain, cost;
    };
    // 100 x 0.3 in single precision is 30.000001, which would round up to 31.
    for (Case c : {Case{100, 30}, Case{500, 150}, Case{101, 31}, Case{1, 1}, Case{0, 0}, Case{10, 3},
                   Case{2'000'000'000, 600'000'000}})
        EXPECT_EQ(ShopManager::ForgeCost(c.gain), c.cost) << c.gain;
}

TEST_F(ShopManagerTest, AForgeryWithoutARowCostsNothingAndReportsFailure) {
    // Both kinds are emptied, so the forgery fails whichever feature is picked.
    content.contexts.clear();
    content.personalities.clear();
    data::InventoryItem& item = Own(Rarity::COMMON, Quality::GOOD, true);
    const int cash = Game().Cash();
    Task(Employ(EmployeeType::FORGER, 1), item);
    data::ScriptedRandom random;
    // One value for the kind of feature and one for its rarity, the same two draws as in a forgery
    // that succeeds.
    random.PushValues({0.0f, 0.0f});
    data::ScopedRandomStream scoped(random);
    // FORGERY_FAILED takes the place of a cost in the result. It must not be booked as money,
    // which the unchanged cash confirms.
    EXPECT_EQ(shop.ResolveEmployeeTasks().at(0).Cost(), ShopManager::FORGERY_FAILED);
    EXPECT_EQ(Game().Cash(), cash);
    EXPECT_TRUE(item.Item().Authentic());
    EXPECT_FALSE(item.IdentifiedAsCounterfeit());
}

TEST_F(ShopManagerTest, ATaskWhoseEmployeeOrItemIsGoneIsDropped) {
    const data::InventoryItem& item = Own(Rarity::COMMON, Quality::GOOD, true);
    // This employee is never hired, so the shop cannot find the id.
    data::Employee gone;
    gone.SetEmployeeType(EmployeeType::EXPERT);
    Task(gone, item);
    // Here the employee exists, but the default-constructed item was never put into the inventory.
    Task(Employ(EmployeeType::RESTORER, 1), data::InventoryItem());
    // The capture must be alive before the call. Each broken task logs one error, yields no result
    // and still leaves the list, so it cannot come up again the next day.
    data::LogCapture log;
    EXPECT_TRUE(shop.ResolveEmployeeTasks().empty());
    EXPECT_EQ(log.Count(data::LogLevel::Error), 2);
    EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
}

TEST_F(ShopManagerTest, PoliceAndMafiaPrices) {
    for (const int price : {101, 200, 333})
        Own(Rarity::COMMON, Quality::GOOD, false, price).SetIdentifiedAsCounterfeit(true);
    // An authentic item, which must neither count towards the value nor be sold; it is the one
    // item left afterwards.
    Own(Rarity::COMMON, Quality::GOOD, true, 5'000);
    EXPECT_EQ(shop.GetValueOfAllFakesForPolice(), 51 + 100 + 167);
    const int cash = Game().Cash();
    shop.SellAllFakesToPolice();
    EXPECT_EQ(Game().Cash(), cash + 318);
    EXPECT_EQ(shop.GetNumberOfItemsInInventory(), 1);
    // Find gives null for a statistic that was never recorded, so this shows that the police do
    // not count as a customer.
    EXPECT_EQ(Game().GameStats().Stats().Find(GameStatType::CUSTOMERS), nullptr);

    // The mafia asks half the price, raised to a full ten. For 1,001 the half of 500.5 counts as
    // 500, or the result would be 510; for 1,003 it goes up to 510. A price of 4 gives 2, without
    // the step to ten.
    for (const auto& [finalPrice, asked] : {std::pair{1'001, 500}, {1'003, 510}, {99, 50}, {4, 2}}) {
        data::Item item;
        item.SetFinalPrice(finalPrice);
        EXPECT_EQ(ShopManager::GetPriceOfFakeFromMafia(item), asked) << finalPrice;
    }
}

TEST_F(ShopManagerTest, EmployeeLimitsPerType) {
    Employ(EmployeeType::CLERK, 1);
    EXPECT_FALSE(shop.EmployeePositionIsFree(EmployeeType::CLERK));
    EXPECT_TRUE(shop.EmployeePositionIsFree(EmployeeType::ANALYST));
    // The position must still be free before each of the three hires and taken after the last.
    // With the clerk that makes four employees, well under the eight places, so the limit per type
    // is what is tested.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shop.EmployeePositionIsFree(EmployeeType::RESTORER));
        Employ(EmployeeType::RESTORER, 1);
    }
    EXPECT_FALSE(shop.EmployeePositionIsFree(EmployeeType::RESTORER));
    // RESTORER is missing because it is full. ANALYST is missing although its position is free,
    // since the list is for active staff. The comparison also fixes the order.
    EXPECT_EQ(shop.GetAvailableActiveEmployeeTypeList(),
              (std::vector{EmployeeType::EXPERT, EmployeeType::BRAINWASHER, EmployeeType::FORGER}));
}

// The places are shared by all staff: a clerk, who is passive, and an active expert take one each.
TEST_F(ShopManagerTest, TheShopsWorkingPlacesLimitTheStaff) {
    Game().Shop().BaseShop()->SetWorkingLocations(2);
    EXPECT_TRUE(shop.HasAvailableEmployeeSlot());
    Employ(EmployeeType::CLERK, 1);
    EXPECT_TRUE(shop.HasAvailableEmployeeSlot()) << "one of two places taken";
    Employ(EmployeeType::EXPERT, 1);
    EXPECT_FALSE(shop.HasAvailableEmployeeSlot()) << "both places taken";
}

TEST_F(ShopManagerTest, TheShopWindowDrawsTheItemBeforeItsPlace) {
    Own(Rarity::COMMON, Quality::GOOD, true);
    Own(Rarity::UNCOMMON, Quality::GOOD, true);
    data::ScriptedRandom random;
    // Each number is an index into what is still left, so after the first item is placed, index 0
    // means the other item and the first free place.
    random.PushRange(1).PushRange(6);  // the second item, on the last of the seven places
    random.PushRange(0).PushRange(0);  // then the first item, on the first place left
    data::ScopedRandomStream scoped(random);
    shop.RenderItemsInShop(data::Position::MAIN_STREET);
    const auto& places = shop.ItemsInShop();
    ASSERT_EQ(places.size(), 7u);
    EXPECT_EQ(places[6], content.baseItems[Rarity::UNCOMMON][0].SpriteName());
    EXPECT_EQ(places[0], content.baseItems[Rarity::COMMON][0].SpriteName());
    // Nothing left over means that all four scripted draws were used, two for each item.
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(ShopManagerTest, ATaskFinishesOnTheDayItsLifeReachesZero) {
    data::InventoryItem& item = Own(Rarity::COMMON, Quality::BAD, true);
    Task(Employ(EmployeeType::RESTORER, 1), item);
    // The life is set by hand both times, so the test does not depend on what counts it down from
    // day to day.
    Game().Shop().EmployeeTasks().back().SetLife(1);
    EXPECT_TRUE(shop.ResolveEmployeeTasks().empty()) << "one day of work left";
    EXPECT_EQ(Game().Shop().EmployeeTasks().size(), 1u);
    Game().Shop().EmployeeTasks().back().SetLife(0);
    data::SeededRandom random(1);
    data::ScopedRandomStream scoped(random);
    EXPECT_EQ(shop.ResolveEmployeeTasks().size(), 1u);
    EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
}

TEST_F(ShopManagerTest, ShopWindowShowsUnlockedItemsOnRandomPlaces) {
    data::SeededRandom random(11);
    data::ScopedRandomStream scoped(random);
    // Three items all fit, while twelve are cut to the seven places of MAIN_STREET. The locked
    // EPIC item comes on top of these and must not appear; its picture would be "item104".
    for (const auto& [owned, shown] : {std::pair{3, 3}, {12, 7}}) {
        Game().Shop().InventoryList().clear();
        for (int i = 0; i < owned; ++i)
            Own(Rarity::COMMON, Quality::GOOD, true);
        Own(Rarity::EPIC, Quality::GOOD, true).SetLocked(true);
        shop.RenderItemsInShop(data::Position::MAIN_STREET);
        const auto& places = shop.ItemsInShop();
        ASSERT_EQ(places.size(), 7u);
        EXPECT_EQ(std::ranges::count(places, "item101"), shown);
        EXPECT_EQ(std::ranges::count(places, "item104"), 0);
    }
}

TEST_F(ShopManagerTest, SellableItemsLeaveOutLockedTaskedAndKnownFakes) {
    Own(Rarity::COMMON, Quality::GOOD, true).SetLocked(true);
    // A copy, because the next Own may move the items in the vector and the id is still needed for
    // the removal below.
    const data::InventoryItem tasked = Own(Rarity::COMMON, Quality::GOOD, true);
    Task(Employ(EmployeeType::RESTORER, 1), tasked);
    Own(Rarity::COMMON, Quality::GOOD, false).SetIdentifiedAsCounterfeit(true);
    const std::string freeId = Own(Rarity::RARE, Quality::GOOD, true).Id();
    // With false, only the RARE item is left; with true, one of the three held-back items is let
    // in as well.
    EXPECT_EQ(shop.GetSellableItemsList(false).size(), 1u);
    EXPECT_EQ(shop.GetSellableItemsList(true).size(), 2u);
    EXPECT_TRUE(shop.HasSellableItemInInventoryWithAtLeastRarity(Rarity::RARE));
    // Removing an item also removes its task, so no task is left pointing at an item that is gone.
    shop.RemoveItem(tasked.Id());
    EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
    EXPECT_EQ(shop.GetPricePaid(freeId), 50);
    // An id the shop does not know gives -1, which cannot be mistaken for an item that cost
    // nothing.
    EXPECT_EQ(shop.GetPricePaid("missing"), -1);
}

namespace {

/// The shelves' pictures, as the shop scene is told of them.
class RecordingShopScene final : public rules::ShopScene {
public:
    // Both lists hold base item ids in call order; with the fixture's rows, 103 is the RARE item.
    std::vector<int> added;
    std::vector<int> removed;
    void AddSprite(const data::Item& item) override { added.push_back(item.BaseItem()->Id()); }
    void RemoveSprite(const data::Item& item) override { removed.push_back(item.BaseItem()->Id()); }
};

// Comparing ids checks both content and order, and the strings stay valid after the items
// themselves are removed.
std::vector<std::string> Ids(const std::vector<data::InventoryItem>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item.Id());
    return ids;
}

std::vector<std::string> Ids(const std::vector<data::Employee>& employees) {
    std::vector<std::string> ids;
    for (const auto& employee : employees)
        ids.push_back(employee.Id());
    return ids;
}

}  // namespace

TEST_F(ShopManagerTest, RemoveRandomItemTakesLockedAndTaskedItemsToo) {
    const std::string plain = Own(Rarity::COMMON, Quality::GOOD, true).Id();
    data::InventoryItem& lockedItem = Own(Rarity::UNCOMMON, Quality::GOOD, true);
    lockedItem.SetLocked(true);
    const std::string locked = lockedItem.Id();
    const data::InventoryItem tasked = Own(Rarity::RARE, Quality::GOOD, true);
    Task(Employ(EmployeeType::RESTORER, 1), tasked);
    const std::string last = Own(Rarity::EPIC, Quality::GOOD, true).Id();
    RecordingShopScene scene;
    // Set once all items are in, so the scene hears of the removals alone.
    shop.SetScene(&scene);

    data::ScriptedRandom random;
    random.PushRange(2).PushRange(1);  // the tasked item of four, then the locked one of three
    data::ScopedRandomStream scoped(random);
    shop.RemoveRandomItem(2);
    EXPECT_EQ(Ids(Game().Shop().InventoryList()), (std::vector{plain, last}));
    EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
    EXPECT_EQ(scene.removed, std::vector{103});  // a locked item has no picture on the shelves

    // More than the inventory holds: it stops when empty, drawing once per item.
    random.PushRange(1).PushRange(0);
    shop.RemoveRandomItem(5);
    EXPECT_TRUE(shop.IsInventoryEmpty());
    // The count runs over the whole test: two draws for the first call and two here, although five
    // removals were asked for.
    EXPECT_EQ(random.DrawCount(), 4);
    // With nothing to remove, the call must return before drawing, or later draws in a game would
    // shift.
    shop.RemoveRandomItem(1);
    EXPECT_EQ(random.DrawCount(), 4);
    // The scene is a local that dies before the fixture's shop, so the shop must let go of its
    // pointer first.
    shop.SetScene(nullptr);
}

// With 100, 300, 300, 200 the item at index 1 goes, not its equal at index 2. The other rows put
// the highest price first, last or alone.
TEST_F(ShopManagerTest, RemoveMostValuableItemTakesTheFirstOfTheHighestPrice) {
    const struct {
        std::vector<int> prices;
        std::size_t removed;
    } cases[] = {
        {{100, 300, 300, 200}, 1},
        {{900}, 0},
        {{200, 100}, 0},
        {{5, 10, 2'000'000}, 2},
    };
    for (const auto& c : cases) {
        Game().Shop().InventoryList().clear();
        for (const int price : c.prices)
            Own(Rarity::COMMON, Quality::GOOD, true, price);
        // The expected list is taken before the removal, because afterwards the missing id could
        // no longer be read.
        auto expected = Ids(Game().Shop().InventoryList());
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(c.removed));
        shop.RemoveMostValuableItem();
        EXPECT_EQ(Ids(Game().Shop().InventoryList()), expected) << c.prices.size();
    }
    Game().Shop().InventoryList().clear();
    shop.RemoveMostValuableItem();  // an empty inventory is left alone
    EXPECT_TRUE(shop.IsInventoryEmpty());
}

TEST_F(ShopManagerTest, AFakeBoughtFromTheMafiaIsAKnownFakeAndNoCustomer) {
    // Built by hand and not with Own, because the item has to enter the inventory through the
    // purchase itself.
    data::Item item;
    item.SetBaseItem(content.baseItems[Rarity::RARE][0]);
    item.SetAuthentic(false);
    item.SetFinalRarity(Rarity::RARE);
    item.SetFinalPrice(1'003);
    const int cash = Game().Cash();
    shop.BuyFakeFromMafia(item, 700);

    // The price paid is the mafia's asking price for 1,003, which is 510; the 700 passed in is
    // stored as the estimate and costs nothing.
    EXPECT_EQ(Game().Cash(), cash - 510);
    const data::InventoryItem& bought = Game().Shop().InventoryList().back();
    EXPECT_EQ(bought.Payed(), 510);
    EXPECT_EQ(bought.EstimatedPrice(), 700);
    EXPECT_TRUE(bought.IdentifiedAsCounterfeit());
    const auto& stats = Game().GameStats().Stats();
    EXPECT_EQ(stats.Find(GameStatType::ITEMS_BOUGHT)->GameTotal(), 1);
    EXPECT_EQ(stats.Find(GameStatType::ITEMS_BOUGHT_FAKE_IDENTIFIED)->GameTotal(), 1);
    EXPECT_EQ(stats.Find(GameStatType::ITEMS_BOUGHT_EXPENSES)->GameTotal(), 510);
    EXPECT_EQ(stats.Find(GameStatType::CUSTOMERS), nullptr);
}

TEST_F(ShopManagerTest, AForgeryFrom1000To1500Costs150) {
    // 1,000 in its newest quarter and in good condition; the context multiplies it by 1.5.
    content.baseItems[Rarity::COMMON][0] = FakeItemContent::Base(101, Rarity::COMMON, 1'000, 1900, 1999);
    content.contexts[Rarity::UNCOMMON] = {
        FakeItemContent::Feature<data::ItemContext>(222, Rarity::UNCOMMON, 1.5f, 1900, 1999)};
    data::InventoryItem& item = Own(Rarity::COMMON, Quality::GOOD, true);
    // Own dates the item to 1950, outside the newest quarter of 1900 to 1999. The price does not
    // follow a new date by itself, so it has to be assigned again.
    item.Item().SetDating(1999);
    item.Item().AssignFinalPrice();
    ASSERT_EQ(item.Item().FinalPrice(), 1'000);
    // A recognisable old estimate: the forger's new one must push it into PreviousEstimatedPrice.
    item.SetEstimatedPrice(777);
    item.SetEstimatedByExpert(true);
    const int cash = Game().Cash();
    Task(Employ(EmployeeType::FORGER, 1), item);

    rules::test::PrefixRandom random({0.0f, 0.0f});  // a context, UNCOMMON; then the expert's estimate
    data::ScopedRandomStream scoped(random);
    const auto results = shop.ResolveEmployeeTasks();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(random.Consumed());
    EXPECT_EQ(item.Item().FinalPrice(), 1'500);
    // The price rises from 1,000 to 1,500, and 30 percent of the 500 gained is 150.
    EXPECT_EQ(results[0].Cost(), 150);
    EXPECT_FALSE(results[0].Treasure());
    EXPECT_EQ(Game().Cash(), cash - 150);
    EXPECT_EQ(item.Payed(), 50 + 150);
    EXPECT_TRUE(item.IdentifiedAsCounterfeit());
    EXPECT_FALSE(item.Item().Authentic());
    EXPECT_EQ(item.PreviousEstimatedPrice(), 777);
    // The estimate uses draws from the seeded tail, so it is checked against the permitted range
    // around 1,500, widened by 10 on either side, and not against one number.
    EXPECT_GE(item.EstimatedPrice(),
              static_cast<int>(rules::PCManager::EstimatedPriceMinDeviation(12) * 1'500.0f) - 10);
    EXPECT_LE(item.EstimatedPrice(),
              static_cast<int>(rules::PCManager::EstimatedPriceMaxDeviation(12) * 1'500.0f) + 10);
    EXPECT_EQ(Game().GameStats().Stats().Find(GameStatType::FORGER_TASKS_COMPLETED)->GameTotal(), 1);
}

// An employee can be given a task when he is active, of the type asked for and not busy.
// CancelTask accepts either the item or the employee and removes the matching task alone.
TEST_F(ShopManagerTest, TaskableEmployeesAndCancelledTasks) {
    // Ids are kept, not references, because further hires may move the employees in memory.
    const std::string first = Employ(EmployeeType::EXPERT, 1).Id();
    const std::string second = Employ(EmployeeType::EXPERT, 2).Id();
    const std::string third = Employ(EmployeeType::EXPERT, 3).Id();
    Employ(EmployeeType::CLERK, 1);
    const data::InventoryItem one = Own(Rarity::COMMON, Quality::GOOD, true);
    const data::InventoryItem two = Own(Rarity::COMMON, Quality::GOOD, true);
    const data::InventoryItem idle = Own(Rarity::COMMON, Quality::GOOD, true);
    Task(*shop.GetEmployee(first), one);
    Task(*shop.GetEmployee(third), two);

    EXPECT_EQ(Ids(shop.GetTaskableEmployeeList(EmployeeType::EXPERT)), std::vector{second});
    EXPECT_TRUE(shop.GetTaskableEmployeeList(EmployeeType::CLERK).empty());  // passive staff take no task
    EXPECT_TRUE(shop.GetTaskableEmployeeList(EmployeeType::RESTORER).empty());

    shop.CancelTask(idle);  // no task: nothing changes
    shop.CancelTask(*shop.GetEmployee(second));
    ASSERT_EQ(Game().Shop().EmployeeTasks().size(), 2u);

    shop.CancelTask(one);
    ASSERT_EQ(Game().Shop().EmployeeTasks().size(), 1u);
    EXPECT_EQ(Game().Shop().EmployeeTasks()[0].EmployeeId(), third);
    // The freed employee returns to his place in hiring order, ahead of the second, not to the end
    // of the list.
    EXPECT_EQ(Ids(shop.GetTaskableEmployeeList(EmployeeType::EXPERT)), (std::vector{first, second}));

    shop.CancelTask(*shop.GetEmployee(third));
    EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
    EXPECT_EQ(Ids(shop.GetTaskableEmployeeList(EmployeeType::EXPERT)), (std::vector{first, second, third}));
    EXPECT_EQ(shop.GetNumberOfItemsInInventory(), 3);  // cancelling leaves the items
}

TEST_F(ShopManagerTest, NewGameStartsInTheStartingShopWithTheStartingInventory) {
    // Both rows go behind an existing row of their rarity, where a random pick in the fake content
    // would not reach them. The reward can get them only by their ids, 426 and 81.
    content.baseItems[Rarity::RARE].push_back(FakeItemContent::Base(426, Rarity::RARE, 700, 1900, 3000));
    content.personalities[Rarity::EPIC].push_back(
        FakeItemContent::Feature<data::ItemPersonality>(81, Rarity::EPIC, 3.0f, 1900, 3000));
    Own(Rarity::MYTHIC, Quality::GOOD, true);  // what was there before is gone
    data::BaseShop starting;
    starting.SetId(ShopManager::STARTING_SHOP_ID);
    starting.SetInventorySize(12);
    data::SeededRandom random(5);
    data::ScopedRandomStream scoped(random);
    shop.InitializeForNewGame(starting);

    EXPECT_EQ(Game().Shop().BaseShop()->Id(), 1);
    // The starting cash replaces the fixture's 100,000 and is not added to it.
    EXPECT_EQ(Game().Cash(), 10'000);
    const auto& inventory = Game().Shop().InventoryList();
    // Six items: the reward, three UNCOMMON and two COMMON. The MYTHIC item from before would make
    // it seven.
    ASSERT_EQ(inventory.size(), 6u);
    const data::InventoryItem& reward = inventory[0];
    EXPECT_EQ(reward.Item().BaseItem()->Id(), 426);
    EXPECT_EQ(reward.Item().Personality()->Id(), 81);
    EXPECT_EQ(reward.Item().FinalPrice(), 2'000);
    EXPECT_GT(reward.EstimatedPrice(), 0);  // the expert's estimate never fails
    EXPECT_FALSE(reward.EstimatedByExpert());
    const Rarity baseRarities[] = {Rarity::RARE,     Rarity::UNCOMMON, Rarity::UNCOMMON,
                                   Rarity::UNCOMMON, Rarity::COMMON,   Rarity::COMMON};
    for (std::size_t i = 0; i < inventory.size(); ++i) {
        EXPECT_EQ(inventory[i].Payed(), 0) << i;
        EXPECT_FALSE(inventory[i].IdentifiedAsCounterfeit()) << i;
        // The reward is left out of the checks below because it carries a personality, which the
        // five ordinary items must not have.
        if (i == 0)
            continue;
        EXPECT_EQ(inventory[i].Item().BaseItem()->Rarity(), baseRarities[i]) << i;
        EXPECT_TRUE(inventory[i].Item().Authentic()) << i;
        EXPECT_FALSE(inventory[i].Item().HasContext() || inventory[i].Item().HasPersonality()) << i;
    }
}
