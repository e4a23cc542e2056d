/*
 * Works out what an employee is paid, how long a task takes and what it costs, and carries out a
 * finished task. The employee type decides first and the level second; a type without an answer
 * throws, except in the treasure test, which gives false. When the work ends, ResolveTask hands
 * the item and the treasure flag to the shop operations, which make the change. These methods are
 * const and return their results, so the employee's own fields stay as they were.
 */
#include "data/Employee.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "data/DebugText.h"
#include "data/EmployeeTaskOperations.h"
#include "data/EmployeeTypeMethods.h"
#include "data/Guid.h"
#include "data/InventoryItem.h"
#include "data/Item.h"
#include "data/QualityMethods.h"
#include "data/Utils.h"

namespace korv::data {

namespace {

// Weekly wages at levels 1, 2 and 3: each level costs five times the one below.
std::array<int, 3> Wages(EmployeeType type) {
    switch (type) {
        case EmployeeType::ANALYST:
        case EmployeeType::CLERK:
        case EmployeeType::LUCK:
        case EmployeeType::PROFILER:
            return {400, 2000, 10000};
        case EmployeeType::ADVERTISER:
            return {500, 2500, 12500};
        case EmployeeType::EXPERT:
        case EmployeeType::RESTORER:
        case EmployeeType::FORGER:
            return {600, 3000, 15000};
        case EmployeeType::BRAINWASHER:
            return {800, 4000, 20000};
    }
    throw std::invalid_argument("Unkown cost for EmployeeType " + EnumToString(type));
}

// An experienced employee is quicker: 3 days of base work at level 1, 2 at level 2, 1 above.
int BaseTaskLife(int level) {
    return level == 1 ? 3 : level == 2 ? 2 : 1;
}

// Extra days for a restorer, more for a worse item: TERRIBLE at level 1 takes 3 + 3 = 6 days,
// VERY_GOOD at level 3 takes 1 + 0 = 1.
int RestorationDays(Quality quality) {
    switch (quality) {
        case Quality::TERRIBLE:
            return 3;
        case Quality::BAD:
            return 2;
        case Quality::GOOD:
            return 1;
        case Quality::VERY_GOOD:
            return 0;
    }
    return 0;
}

}  // namespace

// A copy keeps the id of its source; only a record made from nothing gets a new one.
Employee::Employee() : id(Guid::NewGuid()) {}

int Employee::GetFinalCost() const {
    // Uses only the type and level, not the cost field. A new Employee has level 0, so the level
    // must be set before this call.
    const auto wages = Wages(employeeType);
    if (level < 1 || level > 3)
        throw std::invalid_argument("Unhandled level " + std::to_string(level) + " for EmployeeType " +
                                    EnumToString(employeeType));
    // Levels start at 1 and the array at 0: a level 2 CLERK reads wages[1], which is 2000.
    return wages[static_cast<std::size_t>(level - 1)];
}

int Employee::GetCallExpertPerDay() const {
    // The type is tested before the level, so a clerk with a bad level raises the logic_error, not
    // the invalid_argument.
    if (employeeType != EmployeeType::EXPERT)
        throw std::logic_error("Calling CallExpertPerDay on a " + EnumToString(employeeType));
    if (level < 1 || level > 3)
        throw std::invalid_argument("Unknown CallExpertPerDay level " + std::to_string(level));
    return level;
}

int Employee::GetBrainwashPerDay() const {
    if (employeeType != EmployeeType::BRAINWASHER)
        throw std::logic_error("Calling BrainwashCallPerDay on a " + EnumToString(employeeType));
    if (level < 1 || level > 3)
        throw std::invalid_argument("Unknown BrainwashCallPerDay level " + std::to_string(level));
    return level;
}

int Employee::GetTaskLife(const Item& item) const {
    switch (employeeType) {
        case EmployeeType::EXPERT: {
            const bool veryRare =
                item.FinalRarity() == Rarity::LEGENDARY || item.FinalRarity() == Rarity::MYTHIC;
            // A LEGENDARY item takes a level 1 expert 3 + 1 = 4 days, and a level 3 expert 1 + 1 =
            // 2.
            return BaseTaskLife(level) + (veryRare ? 1 : 0);
        }
        case EmployeeType::RESTORER:
            return BaseTaskLife(level) + RestorationDays(item.Quality());
        case EmployeeType::FORGER:
            // The item plays no part here: a forgery's time depends on the level alone.
            return level == 1 ? 7 : level == 2 ? 6 : 5;
        default:
            throw std::logic_error("GetTaskLife non definita per employeeType " + EnumToString(employeeType));
    }
}

int Employee::GetTaskCost(const Item& item) const {
    const float price = static_cast<float>(item.FinalPrice());
    switch (employeeType) {
        case EmployeeType::EXPERT:
            // In the default rounding mode, nearbyint sends halves to the even number: a price of
            // 50 gives 2.5 and a cost of 2.
            return static_cast<int>(std::nearbyint(0.05f * price));
        case EmployeeType::RESTORER: {
            // A restoration is charged 30 percent of what it adds to the item's value.
            const float restored = price / QualityMethods::getPriceModifier(item.Quality()) * 1.2f;
            // Dividing by the modifier takes the present quality out of the price, and 1.2 gives
            // the value after the work. With a modifier of 1, a price of 1000 becomes 1200 and the
            // cost is 0.3 * 200 = 60.
            return static_cast<int>(std::nearbyint((restored - price) * 0.3f));
        }
        default:
            throw std::logic_error("No task cost for empType " + EnumToString(employeeType));
    }
}

bool Employee::CheckForTreasure() const {
    if (employeeType != EmployeeType::EXPERT)
        return false;
    // The chance grows in step with the level, so a level 3 expert has three times the base
    // probability.
    return Utils::probabilityCheck(EmployeeTypeMethods::EXPERT_TREASURE_PROBABILITY * level);
}

int Employee::ResolveTask(InventoryItem& inventoryItem, bool treasure,
                          EmployeeTaskOperations& operations) const {
    switch (employeeType) {
        case EmployeeType::FORGER:
            return operations.ForgeItem(inventoryItem, level);
        case EmployeeType::RESTORER:
            operations.RestoreItem(inventoryItem);
            return 0;
        case EmployeeType::EXPERT:
            // The treasure comes before the estimate, so that the estimate is made after any
            // change it brings to the item.
            if (treasure)
                operations.GenerateTreasure(inventoryItem, level);
            operations.ExpertEstimate(inventoryItem);
            return 0;
        default:
            throw std::logic_error("No way of resolving task for empType " + EnumToString(employeeType));
    }
}

// Shows the stored cost, not GetFinalCost, so it reads 0 until SetCost is called.
std::string Employee::ToString() const {
    return DebugText("Employee")
        .Add("id", id)
        .Add("generality", generality.getDescription())
        .Add("employeeType", employeeType)
        .Add("level", level)
        .Add("cost", cost)
        .Str();
}

}  // namespace korv::data
