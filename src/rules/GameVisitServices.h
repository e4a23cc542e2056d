#pragma once

#include "data/NPCVisitServices.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"

namespace korv::rules {

/// A customer visit's questions answered by the running game: the player's skills, the shop's
/// inventory and the sentence builder.
class GameVisitServices final : public data::NPCVisitServices {
public:
    GameVisitServices(const PCManager& skills, ShopManager& shop) : skills(&skills), shop(&shop) {}

    std::vector<data::NPCSkill> GetVisibleNPCSkillsByInsight() override;
    int EstimatePriceForItem(const data::Item& item, int fixedCompetence, bool isAuction) override;
    bool CheckFake() override;
    const data::InventoryItem* GetInventoryItem(const std::string& inventoryId) override;
    std::string PresentationSpeech(const data::NPC& npc) override;

private:
    const PCManager* skills;
    ShopManager* shop;
};

}  // namespace korv::rules
