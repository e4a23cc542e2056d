/*
 * Works out a shop's weekly costs and the skill bonus its staff give, and renders it as debug
 * text. The weekly total adds the rent, moved by a percentage, to the wages of both employee
 * lists. Each partial result is capped to the int range before the total is formed and capped
 * again.
 */
#include "data/Shop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/DebugText.h"
#include "data/EmployeeTypeMethods.h"
#include "data/Log.h"

namespace korv::data {

namespace {

constexpr int MINIMUM_WEEKLY_COST_MODIFIER = -100;

// Money is an int: a sum past its range is held at the limit rather than wrapped.
int HoldInIntRange(std::int64_t sum, const char* what) {
    constexpr std::int64_t MAX = std::numeric_limits<int>::max();
    constexpr std::int64_t MIN = std::numeric_limits<int>::min();
    if (sum > MAX || sum < MIN) {
        Log::Error(std::string("Capping ") + what + " to int limits!");
        return static_cast<int>(std::clamp(sum, MIN, MAX));
    }
    return static_cast<int>(sum);
}

}  // namespace

int Shop::WeeklyCosts(int weeklyCostModifier) const {
    // One part is widened before the addition, since two ints that each fit can still overflow
    // together.
    return HoldInIntRange(
        static_cast<std::int64_t>(WeeklyShopCosts(weeklyCostModifier)) + WeeklyEmployeeCosts(),
        "weekly costs");
}

int Shop::WeeklyShopCosts(int weeklyCostModifier) const {
    if (!baseShop)
        return 0;
    const int rent = baseShop->WeeklyPrice();
    const int modifier = std::max(weeklyCostModifier, MINIMUM_WEEKLY_COST_MODIFIER);
    // Under the default rounding mode a half goes to the even number. With a modifier of 50, a
    // rent of 25 changes by 12.5, rounded to 12, and costs 37; a rent of 27 changes by 13.5,
    // rounded to 14, and costs 41.
    const float change = std::nearbyint(static_cast<float>(modifier) / 100.0f * static_cast<float>(rent));
    return HoldInIntRange(rent + static_cast<std::int64_t>(change), "weekly shop costs");
}

int Shop::WeeklyEmployeeCosts() const {
    // Summed in 64 bits so that the cap is applied once, to the full sum.
    std::int64_t sum = 0;
    for (const auto& employee : passiveEmployees)
        sum += employee.Cost();
    for (const auto& employee : activeEmployees)
        sum += employee.Cost();
    return HoldInIntRange(sum, "weekly employee costs");
}

// Bonuses do not add up and the highest does not win: with a level 2 employee listed before a
// level 5 one for the same skill, the result is 2.
int Shop::ReturnNPCPassiveBonus(PCSkill skill) const {
    for (const auto& employee : passiveEmployees) {
        // Only passive professions boost a skill; a stray active one in the list is passed over.
        if (EmployeeTypeMethods::IsEmployeeActive(employee.EmployeeType()))
            continue;
        if (EmployeeTypeMethods::GetRelativePCSkill(employee.EmployeeType()) == skill)
            return employee.Level();
    }
    return 0;
}

std::string Shop::ToString() const {
    return DebugText("Shop")
        .Add("baseShop", baseShop)
        .Add("passiveEmployees", passiveEmployees)
        .Add("activeEmployees", activeEmployees)
        .Add("employeeTasks", employeeTasks)
        .Add("inventoryList", inventoryList)
        .Str();
}

}  // namespace korv::data
