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
    void SetUp() override {
        manager.StartNewGame();
        data::BaseShop premises;
        premises.SetId(1);
        premises.SetInventorySize(20);
        premises.SetWorkingLocations(8);
        premises.SetPosition(data::Position::MAIN_STREET);
        Game().Shop().SetBaseShop(premises);
        Game().InitializeCash(100'000);
    }

    data::Game& Game() { return manager.Game(); }

    data::InventoryItem& Own(Rarity rarity, Quality quality, bool authentic, int finalPrice = 0) {
        data::Item item;
        item.SetBaseItem(content.baseItems[rarity][0]);
        item.SetQuality(quality);
        item.SetAuthentic(authentic);
        item.SetDating(1950);
        item.AssignFinalRarity();
        item.AssignFinalPrice();
        if (finalPrice)
            item.SetFinalPrice(finalPrice);
        return shop.AddItem(item, 50, 0, false);
    }

    data::Employee& Employ(EmployeeType type, int level) {
        data::Employee employee;
        employee.SetEmployeeType(type);
        employee.SetLevel(level);
        shop.Hire(employee, true);
        return *shop.GetEmployee(employee.Id());
    }

    void Task(const data::Employee& employee, const data::InventoryItem& item) {
        data::EmployeeTask task;
        task.SetEmployeeId(employee.Id());
        task.SetInventoryItemId(item.Id());
        task.SetLife(0);
        Game().Shop().EmployeeTasks().push_back(task);
    }

    FakeItemContent content = FakeItemContent::Full();
    rules::ScopedItemContent scopedContent{content};
    rules::GameManager manager;
    ShopManager shop{manager};
    rules::PCManager skills{manager};
};

}  // namespace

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
        content.contexts[Rarity::UNCOMMON].clear();
        if (c.contextRows)
            content.contexts[Rarity::UNCOMMON].push_back(
                FakeItemContent::Feature<data::ItemContext>(222, Rarity::UNCOMMON, 1.5f, 1900, 1999));
        Game().Shop().SetActiveEmployees({});
        Game().Shop().InventoryList().clear();
        data::InventoryItem& item = Own(Rarity::COMMON, Quality::GOOD, c.authentic);
        Task(Employ(EmployeeType::EXPERT, 1), item);
        rules::test::PrefixRandom random(c.draws);
        data::ScopedRandomStream scoped(random);
        const auto results = shop.ResolveEmployeeTasks();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(random.Consumed());
        EXPECT_EQ(results[0].Treasure(), c.treasure);
        EXPECT_EQ(results[0].Cost(), 0);
        EXPECT_EQ(item.Item().HasContext(), c.treasure);
        EXPECT_TRUE(item.EstimatedByExpert());
        EXPECT_EQ(item.IdentifiedAsCounterfeit(), !c.authentic);
        EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
    }
    EXPECT_EQ(Game().GameStats().Stats().Find(GameStatType::EXPERT_TASKS_COMPLETED)->GameTotal(), 4);
}

TEST_F(ShopManagerTest, RestorerAndForgerTasks) {
    data::SeededRandom random(3);
    data::ScopedRandomStream scoped(random);
    for (const Quality quality : {Quality::BAD, Quality::GOOD}) {
        data::InventoryItem& item = Own(Rarity::COMMON, quality, true);
        Task(Employ(EmployeeType::RESTORER, 1), item);
        EXPECT_EQ(shop.ResolveEmployeeTasks().at(0).Cost(), 0);
        EXPECT_EQ(item.Item().Quality(), Quality::VERY_GOOD);
    }

    data::InventoryItem& forged = Own(Rarity::COMMON, Quality::GOOD, true);
    const int before = forged.Item().FinalPrice();
    const int cash = Game().Cash();
    Task(Employ(EmployeeType::FORGER, 2), forged);
    const int cost = shop.ResolveEmployeeTasks().at(0).Cost();
    ASSERT_TRUE(forged.Item().HasContext() || forged.Item().HasPersonality());
    EXPECT_EQ(cost,
              static_cast<int>(std::ceil(static_cast<float>(forged.Item().FinalPrice() - before) * 0.3f)));
    EXPECT_GT(cost, 0);
    EXPECT_EQ(Game().Cash(), cash - cost);
    EXPECT_EQ(forged.Payed(), 50 + cost);
    EXPECT_FALSE(forged.Item().Authentic());
    EXPECT_TRUE(forged.IdentifiedAsCounterfeit());
}

TEST_F(ShopManagerTest, AForgeryWithoutARowCostsNothingAndReportsFailure) {
    content.contexts.clear();
    content.personalities.clear();
    data::InventoryItem& item = Own(Rarity::COMMON, Quality::GOOD, true);
    const int cash = Game().Cash();
    Task(Employ(EmployeeType::FORGER, 1), item);
    data::ScriptedRandom random;
    random.PushValues({0.0f, 0.0f});
    data::ScopedRandomStream scoped(random);
    EXPECT_EQ(shop.ResolveEmployeeTasks().at(0).Cost(), ShopManager::FORGERY_FAILED);
    EXPECT_EQ(Game().Cash(), cash);
    EXPECT_TRUE(item.Item().Authentic());
    EXPECT_FALSE(item.IdentifiedAsCounterfeit());
}

TEST_F(ShopManagerTest, ATaskWhoseEmployeeOrItemIsGoneIsDropped) {
    const data::InventoryItem& item = Own(Rarity::COMMON, Quality::GOOD, true);
    data::Employee gone;
    gone.SetEmployeeType(EmployeeType::EXPERT);
    Task(gone, item);
    Task(Employ(EmployeeType::RESTORER, 1), data::InventoryItem());
    data::LogCapture log;
    EXPECT_TRUE(shop.ResolveEmployeeTasks().empty());
    EXPECT_EQ(log.Count(data::LogLevel::Error), 2);
    EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
}

TEST_F(ShopManagerTest, PoliceAndMafiaPrices) {
    for (const int price : {101, 200, 333})
        Own(Rarity::COMMON, Quality::GOOD, false, price).SetIdentifiedAsCounterfeit(true);
    Own(Rarity::COMMON, Quality::GOOD, true, 5'000);
    EXPECT_EQ(shop.GetValueOfAllFakesForPolice(), 51 + 100 + 167);
    const int cash = Game().Cash();
    shop.SellAllFakesToPolice();
    EXPECT_EQ(Game().Cash(), cash + 318);
    EXPECT_EQ(shop.GetNumberOfItemsInInventory(), 1);
    EXPECT_EQ(Game().GameStats().Stats().Find(GameStatType::CUSTOMERS), nullptr);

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
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shop.EmployeePositionIsFree(EmployeeType::RESTORER));
        Employ(EmployeeType::RESTORER, 1);
    }
    EXPECT_FALSE(shop.EmployeePositionIsFree(EmployeeType::RESTORER));
    EXPECT_EQ(shop.GetAvailableActiveEmployeeTypeList(),
              (std::vector{EmployeeType::EXPERT, EmployeeType::BRAINWASHER, EmployeeType::FORGER}));
}

TEST_F(ShopManagerTest, ShopWindowShowsUnlockedItemsOnRandomPlaces) {
    data::SeededRandom random(11);
    data::ScopedRandomStream scoped(random);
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
    const data::InventoryItem tasked = Own(Rarity::COMMON, Quality::GOOD, true);
    Task(Employ(EmployeeType::RESTORER, 1), tasked);
    Own(Rarity::COMMON, Quality::GOOD, false).SetIdentifiedAsCounterfeit(true);
    const std::string freeId = Own(Rarity::RARE, Quality::GOOD, true).Id();
    EXPECT_EQ(shop.GetSellableItemsList(false).size(), 1u);
    EXPECT_EQ(shop.GetSellableItemsList(true).size(), 2u);
    EXPECT_TRUE(shop.HasSellableItemInInventoryWithAtLeastRarity(Rarity::RARE));
    shop.RemoveItem(tasked.Id());
    EXPECT_TRUE(Game().Shop().EmployeeTasks().empty());
    EXPECT_EQ(shop.GetPricePaid(freeId), 50);
    EXPECT_EQ(shop.GetPricePaid("missing"), -1);
}
