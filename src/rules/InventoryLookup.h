#pragma once

#include <string>

#include "data/InventoryItem.h"

namespace korv::rules {

/// Finds an item of the shop's inventory by its id; the shop manager implements it.
class InventoryLookup {
public:
    virtual ~InventoryLookup() = default;
    /// nullptr for a missing or empty id.
    virtual const data::InventoryItem* GetInventoryItem(const std::string& inventoryId) = 0;
};

}  // namespace korv::rules
