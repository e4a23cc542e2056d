#pragma once

namespace korv::data {

class InventoryItem;

/// The shop operations that carry out a finished task. The shop manager implements them; an
/// employee only picks the one its profession calls for.
class EmployeeTaskOperations {
public:
    virtual ~EmployeeTaskOperations() = default;
    /// Forges the item with the forger's level; returns what the forgery cost.
    virtual int ForgeItem(InventoryItem& item, int level) = 0;
    /// Brings the item to VERY_GOOD, valued and estimated anew.
    virtual void RestoreItem(InventoryItem& item) = 0;
    /// Adds the hidden treasure an expert of this level found.
    virtual void GenerateTreasure(InventoryItem& item, int level) = 0;
    /// Replaces the estimate with the expert's.
    virtual void ExpertEstimate(InventoryItem& item) = 0;
};

}  // namespace korv::data
