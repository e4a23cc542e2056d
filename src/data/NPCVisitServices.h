#pragma once

#include <string>
#include <vector>

#include "data/NPCSkill.h"

namespace korv::data {

class InventoryItem;
class Item;
class NPC;

/// What a customer visit asks of the player's skills, the shop and the sentence builder when it
/// is made and when it first speaks. The game's managers implement it; tests script it.
class NPCVisitServices {
public:
    virtual ~NPCVisitServices() = default;
    /// The customer traits the player's insight reveals for one visit.
    virtual std::vector<NPCSkill> GetVisibleNPCSkillsByInsight() = 0;
    /// The player's estimate of the item, 0 when the player cannot estimate it. A fixedCompetence
    /// above 0 replaces the player's competence.
    virtual int EstimatePriceForItem(const Item& item, int fixedCompetence, bool isAuction) = 0;
    /// Whether the player recognizes a seller's fake.
    virtual bool CheckFake() = 0;
    /// The shop's inventory item of this id, or nullptr.
    virtual const InventoryItem* GetInventoryItem(const std::string& inventoryId) = 0;
    /// The customer's opening sentence; empty for a recurrent character.
    virtual std::string PresentationSpeech(const NPC& npc) = 0;
};

}  // namespace korv::data
