#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/BaseShop.h"
#include "data/Employee.h"
#include "data/EmployeeTask.h"
#include "data/InventoryItem.h"
#include "data/PCSkill.h"
#include "data/RecordFields.h"

namespace korv::data {

/// The player's shop in the running game: the rented premises, the staff, their tasks and the
/// inventory. The shop operations change it; its limits are those of its BaseShop.
class Shop : public RecordFields<Shop> {
public:
    /// The rented premises; absent until character creation sets the starting shop.
    const std::optional<data::BaseShop>& BaseShop() const { return baseShop; }
    std::optional<data::BaseShop>& BaseShop() { return baseShop; }
    void SetBaseShop(std::optional<data::BaseShop> v) { baseShop = std::move(v); }
    /// In order of hiring.
    const std::vector<Employee>& PassiveEmployees() const { return passiveEmployees; }
    std::vector<Employee>& PassiveEmployees() { return passiveEmployees; }
    void SetPassiveEmployees(std::vector<Employee> v) { passiveEmployees = std::move(v); }
    /// In order of hiring.
    const std::vector<Employee>& ActiveEmployees() const { return activeEmployees; }
    std::vector<Employee>& ActiveEmployees() { return activeEmployees; }
    void SetActiveEmployees(std::vector<Employee> v) { activeEmployees = std::move(v); }
    const std::vector<EmployeeTask>& EmployeeTasks() const { return employeeTasks; }
    std::vector<EmployeeTask>& EmployeeTasks() { return employeeTasks; }
    void SetEmployeeTasks(std::vector<EmployeeTask> v) { employeeTasks = std::move(v); }
    /// In order of acquisition.
    const std::vector<InventoryItem>& InventoryList() const { return inventoryList; }
    std::vector<InventoryItem>& InventoryList() { return inventoryList; }
    void SetInventoryList(std::vector<InventoryItem> v) { inventoryList = std::move(v); }

    /// Rent and wages of one week. `weeklyCostModifier` is the running events' percentage on
    /// weekly costs (the game manager's WEEKLY_COST_MOD sum).
    int WeeklyCosts(int weeklyCostModifier) const;
    /// The rent moved by the running events' percentage, halves to even; a modifier below -100
    /// counts as -100, so the rent never turns into income. 0 without premises.
    int WeeklyShopCosts(int weeklyCostModifier) const;
    /// The stored wages of every employee, passive ones first.
    int WeeklyEmployeeCosts() const;
    /// The level of the first passive employee who boosts the skill; 0 when none does.
    int ReturnNPCPassiveBonus(PCSkill skill) const;

    std::string ToString() const;

private:
    friend RecordFields<Shop>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("baseShop", self.baseShop);
        v("passiveEmployees", self.passiveEmployees);
        v("activeEmployees", self.activeEmployees);
        v("employeeTasks", self.employeeTasks);
        v("inventoryList", self.inventoryList);
    }

    std::optional<data::BaseShop> baseShop;
    std::vector<Employee> passiveEmployees;
    std::vector<Employee> activeEmployees;
    std::vector<EmployeeTask> employeeTasks;
    std::vector<InventoryItem> inventoryList;
};

}  // namespace korv::data
