/*
 * Two in-memory doubles for the rules' lookups, a game and an inventory. Tests fill their public
 * members directly, and the rules then work on those same objects, not on copies.
 */
#pragma once

#include <string>
#include <vector>

#include "data/Employee.h"
#include "data/Game.h"
#include "data/InventoryItem.h"
#include "rules/GameSource.h"
#include "rules/InventoryLookup.h"

namespace korv::rules::test {

/// One running game of the test's own.
class FakeGames final : public GameSource {
public:
    data::Game game;

    data::Game& CurrentGame() override { return game; }

    /// A passive employee who adds his level to a skill.
    void Hire(data::EmployeeType type, int level) {
        data::Employee employee;
        employee.SetEmployeeType(type);
        employee.SetLevel(level);
        game.Shop().PassiveEmployees().push_back(employee);
    }
};

class FakeInventory final : public InventoryLookup {
public:
    std::vector<data::InventoryItem> items;

    // The pointer leads into items and is good until that vector changes. An empty id finds
    // nothing, even when an item's own id is empty.
    const data::InventoryItem* GetInventoryItem(const std::string& inventoryId) override {
        for (const auto& item : items)
            if (!inventoryId.empty() && item.Id() == inventoryId)
                return &item;
        return nullptr;
    }
};

}  // namespace korv::rules::test
