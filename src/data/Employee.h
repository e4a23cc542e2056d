#pragma once

#include <string>
#include <utility>

#include "data/EmployeeType.h"
#include "data/Generality.h"
#include "data/RecordFields.h"

namespace korv::data {

class EmployeeTaskOperations;
class InventoryItem;
class Item;

/// A hired employee, or a candidate offered in the journal.
class Employee : public RecordFields<Employee> {
public:
    /// Made with a new GUID as its id.
    Employee();

    /// Read only: the id is made with the record (a save restores it through VisitFields).
    const std::string& Id() const { return id; }
    const data::Generality& Generality() const { return generality; }
    data::Generality& Generality() { return generality; }
    void SetGenerality(data::Generality v) { generality = std::move(v); }
    data::EmployeeType EmployeeType() const { return employeeType; }
    void SetEmployeeType(data::EmployeeType v) { employeeType = v; }
    /// 1 to 3.
    int Level() const { return level; }
    void SetLevel(int v) { level = v; }
    /// The weekly wage, fixed when the candidate is made.
    int Cost() const { return cost; }
    void SetCost(int v) { cost = v; }

    /// The weekly wage of the type at the level. Throws for a type or level outside the table.
    int GetFinalCost() const;
    /// An expert's calls a day: its level. Throws for another type or level.
    int GetCallExpertPerDay() const;
    /// A brainwasher's brainwashes a day: its level. Throws for another type or level.
    int GetBrainwashPerDay() const;
    /// Days the expert, restorer or forger needs for the item. Throws for the other types.
    int GetTaskLife(const Item& item) const;
    /// What the expert's or restorer's work on the item costs. Throws for the other types.
    int GetTaskCost(const Item& item) const;
    /// An expert's chance test (one draw) for a hidden treasure; false, drawing nothing, for others.
    bool CheckForTreasure() const;
    /// Applies the finished work to the item through the shop operations; returns the forgery's
    /// cost for a forger, else 0. Throws for a type that does no tasks.
    int ResolveTask(InventoryItem& inventoryItem, bool treasure, EmployeeTaskOperations& operations) const;

    std::string ToString() const;

private:
    friend RecordFields<Employee>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("generality", self.generality);
        v("employeeType", self.employeeType);
        v("level", self.level);
        v("cost", self.cost);
    }

    std::string id;
    data::Generality generality;
    data::EmployeeType employeeType{};
    int level = 0;
    int cost = 0;
};

}  // namespace korv::data
