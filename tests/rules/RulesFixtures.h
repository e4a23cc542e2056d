#pragma once

#include <string>
#include <vector>

#include "data/Employee.h"
#include "data/InventoryItem.h"
#include "data/PCLevelMethods.h"
#include "rules/InventoryLookup.h"
#include "rules/PlayerContext.h"

namespace korv::rules::test {

/// A running game reduced to what the skill rules read: the player, the shop, the day and the cash.
class FakePlayer final : public PlayerContext {
public:
    data::PC pc;
    data::Shop shop;
    int day = 12;
    int cash = 10'000;
    std::vector<int> payments;

    data::PC& Pc() override { return pc; }
    const data::Shop& GetShop() const override { return shop; }
    int Day() const override { return day; }
    data::PCLevel Level() const override {
        const int shopFame = shop.BaseShop() ? shop.BaseShop()->FamePoints() : 0;
        return data::PCLevelMethods::GetLevel(pc.SumOfCharacteristics() + shopFame);
    }
    int Cash() const override { return cash; }
    void Pay(int amount) override {
        cash -= amount;
        payments.push_back(amount);
    }

    /// A passive employee who adds his level to a skill.
    void Hire(data::EmployeeType type, int level) {
        data::Employee employee;
        employee.SetEmployeeType(type);
        employee.SetLevel(level);
        shop.PassiveEmployees().push_back(employee);
    }
};

class FakeInventory final : public InventoryLookup {
public:
    std::vector<data::InventoryItem> items;

    const data::InventoryItem* GetInventoryItem(const std::string& inventoryId) override {
        for (const auto& item : items)
            if (!inventoryId.empty() && item.Id() == inventoryId)
                return &item;
        return nullptr;
    }
};

}  // namespace korv::rules::test
