#pragma once

#include <string>
#include <utility>

#include "data/RecordFields.h"

namespace korv::data {

/// One running job of an employee on one inventory item.
class EmployeeTask : public RecordFields<EmployeeTask> {
public:
    const std::string& EmployeeId() const { return employeeId; }
    void SetEmployeeId(std::string v) { employeeId = std::move(v); }
    const std::string& InventoryItemId() const { return inventoryItemId; }
    void SetInventoryItemId(std::string v) { inventoryItemId = std::move(v); }
    /// Days left; the task ends at 0.
    int Life() const { return life; }
    void SetLife(int v) { life = v; }
    /// What the task cost; in the report of a finished forgery, what the forgery returned.
    int Cost() const { return cost; }
    void SetCost(int v) { cost = v; }
    /// In the report of a finished expert's task: a hidden treasure was found.
    bool Treasure() const { return treasure; }
    void SetTreasure(bool v) { treasure = v; }

    std::string ToString() const;

private:
    friend RecordFields<EmployeeTask>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("employeeId", self.employeeId);
        v("inventoryItemId", self.inventoryItemId);
        v("life", self.life);
        v("cost", self.cost);
        v("treasure", self.treasure);
    }

    std::string employeeId;
    std::string inventoryItemId;
    int life = 0;
    int cost = 0;
    bool treasure = false;
};

}  // namespace korv::data
