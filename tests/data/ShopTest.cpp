/*
 * Checks a shop's weekly costs, its staff bonuses and the order of its saved fields. Weekly cost
 * is the rent of the premises, changed by an event's percentage, plus the stored wages of passive
 * and active employees. Totals too large for an int are held at its limit and logged. The two
 * helpers build employees and shops with just the fields these sums read.
 */
#include <gtest/gtest.h>

#include "FieldNames.h"
#include "data/Log.h"
#include "data/Shop.h"

using namespace korv::data;

namespace {

Employee MakeEmployee(EmployeeType type, int level, int cost) {
    Employee employee;
    employee.SetEmployeeType(type);
    employee.SetLevel(level);
    employee.SetCost(cost);
    return employee;
}

// A shop starts without premises, so rent exists only once a BaseShop has been set.
Shop ShopWithRent(int weeklyPrice) {
    BaseShop premises;
    premises.SetId(1);
    premises.SetWeeklyPrice(weeklyPrice);
    Shop shop;
    shop.SetBaseShop(premises);
    return shop;
}

}  // namespace

TEST(ShopTest, ANewShopHasNoPremisesAndEmptyLists) {
    const Shop shop;
    EXPECT_FALSE(shop.BaseShop().has_value());
    EXPECT_TRUE(shop.PassiveEmployees().empty());
    EXPECT_TRUE(shop.ActiveEmployees().empty());
    EXPECT_TRUE(shop.EmployeeTasks().empty());
    EXPECT_TRUE(shop.InventoryList().empty());
    // Without premises and staff the cost is simply 0; no premises are needed to ask for it.
    EXPECT_EQ(shop.WeeklyCosts(0), 0);
}

TEST(ShopTest, RentFollowsTheRunningEventsPercentage) {
    // The modifier is a percentage change of the rent. The two half cases work as a pair: always
    // rounding up would turn 12 into 13, and cutting off would turn 32 into 31, so only rounding
    // to even passes both.
    const struct {
        int rent;
        int modifier;
        int cost;
    } cases[] = {
        {1000, 0, 1000}, {1000, 25, 1250}, {1000, -50, 500}, {10, 25, 12},  // 2.5 halves to even
        {30, 5, 32},                                                        // 1.5 halves to even
        {1000, -100, 0}, {1000, -150, 0},                                   // held at -100: never income
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopWithRent(c.rent).WeeklyShopCosts(c.modifier), c.cost) << c.rent << " " << c.modifier;
}

TEST(ShopTest, WagesAreTheStoredCostsOfEveryEmployee) {
    Shop shop = ShopWithRent(1000);
    shop.PassiveEmployees().push_back(MakeEmployee(EmployeeType::CLERK, 1, 123));
    shop.ActiveEmployees().push_back(MakeEmployee(EmployeeType::EXPERT, 2, 456));
    EXPECT_EQ(shop.WeeklyEmployeeCosts(), 579);
    // The 25 percent raises only the rent, from 1000 to 1250; the wages stay at 123 + 456 = 579.
    EXPECT_EQ(shop.WeeklyCosts(25), 1250 + 579);
}

TEST(ShopTest, CostsPastTheIntRangeAreHeldAtTheLimit) {
    // Rent and wage each fit just below the limit of 2147483647. Their sum, 4294966000, and the
    // rent raised by half, 3221224500, do not, so each of those two calls logs one error while the
    // wage alone logs none.
    Shop shop = ShopWithRent(2147483000);
    shop.PassiveEmployees().push_back(MakeEmployee(EmployeeType::CLERK, 3, 2147483000));
    LogCapture log;
    EXPECT_EQ(shop.WeeklyEmployeeCosts(), 2147483000);
    EXPECT_EQ(shop.WeeklyCosts(0), 2147483647);
    EXPECT_EQ(shop.WeeklyShopCosts(50), 2147483647);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(ShopTest, PassiveBonusIsTheLevelOfTheFirstBooster) {
    Shop shop;
    EXPECT_EQ(shop.ReturnNPCPassiveBonus(PCSkill::LUCK), 0);
    shop.PassiveEmployees().push_back(MakeEmployee(EmployeeType::ADVERTISER, 3, 0));
    // The first matching employee decides: the result is this level 2, not the later 3 and not the
    // sum 5. The advertiser stands earlier in the list but adds nothing to luck.
    shop.PassiveEmployees().push_back(MakeEmployee(EmployeeType::LUCK, 2, 0));
    shop.PassiveEmployees().push_back(MakeEmployee(EmployeeType::LUCK, 3, 0));
    shop.ActiveEmployees().push_back(MakeEmployee(EmployeeType::EXPERT, 3, 0));
    EXPECT_EQ(shop.ReturnNPCPassiveBonus(PCSkill::LUCK), 2);
    EXPECT_EQ(shop.ReturnNPCPassiveBonus(PCSkill::CHARISMA), 0);
    // The level 3 expert is in the active list, which gives no passive bonus.
    EXPECT_EQ(shop.ReturnNPCPassiveBonus(PCSkill::COMPETENCE), 0);
}

TEST(ShopTest, SavedFieldsInDeclarationOrder) {
    using Names = std::vector<std::string>;
    // The lists fix both names and order, so renaming, moving or adding a saved field must be
    // matched here.
    EXPECT_EQ(FieldNames(Shop()),
              (Names{"baseShop", "passiveEmployees", "activeEmployees", "employeeTasks", "inventoryList"}));
    EXPECT_EQ(FieldNames(BaseShop()),
              (Names{"id", "famePoints", "inventorySize", "workingLocations", "maximumQueueSize", "position",
                     "price", "weeklyPrice", "spriteName"}));
    EXPECT_EQ(FieldNames(Employee()), (Names{"id", "generality", "employeeType", "level", "cost"}));
    EXPECT_EQ(FieldNames(EmployeeTask()),
              (Names{"employeeId", "inventoryItemId", "life", "cost", "treasure"}));
}
