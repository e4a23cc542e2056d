/*
 * Builds one customer visit and works out what the player knows of the item at stake. The
 * constructor stores the customer first and then questions the services about him, so he must be
 * complete when passed in. The opening sentence is composed later, on first request, and kept.
 */
#include "data/NPCAssetInfo.h"

#include "data/Guid.h"
#include "data/InventoryItem.h"
#include "data/Log.h"
#include "data/NPCVisitServices.h"

namespace korv::data {

NPCAssetInfo::NPCAssetInfo() : id(Guid::NewGuid()) {}

void NPCAssetInfo::EnsureId() {
    if (id.empty())
        id = Guid::NewGuid();
}

NPCAssetInfo::NPCAssetInfo(NPC npc, bool generateVisibleNPCSkills, bool isAuction, NPCVisitServices& services)
    : id(Guid::NewGuid()), npc(std::move(npc)) {
    // Without the draw the list stays unset, which differs from a drawn list that is empty.
    if (generateVisibleNPCSkills)
        npcSkillList = services.GetVisibleNPCSkillsByInsight();
    // Reads the member npc; the parameter of the same name has been moved from by now.
    AssignItemParametersForPlayer(isAuction, services);
}

const std::string& NPCAssetInfo::NpcStartingSpeech(NPCVisitServices& services) {
    // Empty means not composed yet, so a customer whose sentence comes out empty asks the services
    // again on each call.
    if (npcStartingSpeech.empty())
        npcStartingSpeech = services.PresentationSpeech(npc);
    return npcStartingSpeech;
}

void NPCAssetInfo::AssignItemParametersForPlayer(bool isAuction, NPCVisitServices& services) {
    switch (npc.Type()) {
        case NPCType::SELLER:
            pcItemEstimatedPrice = services.EstimatePriceForItem(npc.Item(), 0, isAuction);
            // CheckFake is not told which item is meant, so a genuine one has to be ruled out
            // first.
            pcItemFakeRecognized = npc.Item().Authentic() ? false : services.CheckFake();
            break;
        case NPCType::BUYER:
            if (const InventoryItem* wanted = services.GetInventoryItem(npc.InventoryId())) {
                pcItemEstimatedPrice = wanted->EstimatedPrice();
                pcItemFakeRecognized = wanted->IdentifiedAsCounterfeit();
            } else {
                // The queue retargets such a buyer before he reaches the counter.
                Log::Error("Buyer wants inventory item " + npc.InventoryId() + " that is not in the shop!");
                pcItemEstimatedPrice = 0;
                pcItemFakeRecognized = false;
            }
            break;
        case NPCType::RECURRENT:
            break;
    }
}

}  // namespace korv::data
