/*
 * Answers a visit's questions by passing each call on unchanged to the player's skills, the shop
 * or the static sentence builder. It owns neither PCManager nor ShopManager and keeps bare
 * pointers to them, so both must outlive it.
 */
#include "rules/GameVisitServices.h"

#include "text/TextManager.h"

namespace korv::rules {

std::vector<data::NPCSkill> GameVisitServices::GetVisibleNPCSkillsByInsight() {
    return skills->GetVisibleNPCSkillsByInsight();
}

int GameVisitServices::EstimatePriceForItem(const data::Item& item, int fixedCompetence, bool isAuction) {
    return skills->EstimatePriceForItem(item, fixedCompetence, isAuction);
}

bool GameVisitServices::CheckFake() {
    return skills->CheckFake();
}

const data::InventoryItem* GameVisitServices::GetInventoryItem(const std::string& inventoryId) {
    return shop->GetInventoryItem(inventoryId);
}

std::string GameVisitServices::PresentationSpeech(const data::NPC& npc) {
    return text::TextManager::PresentationSpeech(npc);
}

}  // namespace korv::rules
