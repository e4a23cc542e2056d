#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Color.h"
#include "data/NPC.h"
#include "data/NPCSkill.h"
#include "data/RecordFields.h"

namespace korv::data {

class NPCVisitServices;

/// One customer visit of a shop day: the customer with what the visit adds to him. The day's
/// queue saves these, so a reloaded day brings back the same customers, looking and speaking the
/// same way.
class NPCAssetInfo : public RecordFields<NPCAssetInfo> {
public:
    /// The figure's scale until it is first drawn.
    static constexpr float UNDRAWN_SCALE = -1.0f;

    /// An empty visit with a new id, to be filled from a save.
    NPCAssetInfo();
    /// A new visit: new id, undrawn figure, the visible traits drawn when asked, then the
    /// player's view of the item (AssignItemParametersForPlayer).
    NPCAssetInfo(NPC npc, bool generateVisibleNPCSkills, bool isAuction, NPCVisitServices& services);

    /// Read only.
    const std::string& Id() const { return id; }
    /// Gives a visit read back without an id a new one, so the queue can tell it from the others.
    void EnsureId();
    const NPC& Npc() const { return npc; }
    NPC& Npc() { return npc; }
    void SetNpc(NPC v) { npc = std::move(v); }
    /// The cached opening sentence, composed on first request.
    const std::string& NpcStartingSpeech(NPCVisitServices& services);
    /// The cached opening sentence as it stands, possibly empty.
    const std::string& CachedNpcStartingSpeech() const { return npcStartingSpeech; }
    /// Empties the cache, so the next request composes the sentence in the current language.
    void ResetNpcStartingSpeech() { npcStartingSpeech.clear(); }
    /// Read only: the traits the player may see; none when the visit did not draw them.
    const std::optional<std::vector<NPCSkill>>& NpcSkillList() const { return npcSkillList; }
    /// 0 when the player could not estimate the item.
    int PcItemEstimatedPrice() const { return pcItemEstimatedPrice; }
    void SetPcItemEstimatedPrice(int v) { pcItemEstimatedPrice = v; }
    bool PcItemFakeRecognized() const { return pcItemFakeRecognized; }
    void SetPcItemFakeRecognized(bool v) { pcItemFakeRecognized = v; }
    /// The player has exposed the seller's fake: his price was discounted once for this visit.
    bool ItemExposedAsFake() const { return itemExposedAsFake; }
    void SetItemExposedAsFake(bool v) { itemExposedAsFake = v; }
    bool ExpertCalled() const { return expertCalled; }
    void SetExpertCalled(bool v) { expertCalled = v; }
    float ScaleX() const { return scaleX; }
    void SetScaleX(float v) { scaleX = v; }
    float ScaleY() const { return scaleY; }
    void SetScaleY(float v) { scaleY = v; }
    /// Transparent black until the figure is first drawn.
    const Color& SkinColor() const { return skinColor; }
    void SetSkinColor(const Color& v) { skinColor = v; }

    /// What the player knows of the item: a seller's item is estimated and, when fake, perhaps
    /// recognized; a buyer's is copied from the wanted inventory item; a recurrent character's
    /// is left alone.
    void AssignItemParametersForPlayer(bool isAuction, NPCVisitServices& services);

private:
    friend RecordFields<NPCAssetInfo>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("npc", self.npc);
        v("npcStartingSpeech", self.npcStartingSpeech);
        v("npcSkillList", self.npcSkillList);
        v("pcItemEstimatedPrice", self.pcItemEstimatedPrice);
        v("pcItemFakeRecognized", self.pcItemFakeRecognized);
        v("expertCalled", self.expertCalled);
        v("itemExposedAsFake", self.itemExposedAsFake);
        v("scaleX", self.scaleX);
        v("scaleY", self.scaleY);
        v("skinColor", self.skinColor);
    }

    std::string id;
    NPC npc;
    std::string npcStartingSpeech;
    std::optional<std::vector<NPCSkill>> npcSkillList;
    int pcItemEstimatedPrice = 0;
    bool pcItemFakeRecognized = false;
    bool expertCalled = false;
    bool itemExposedAsFake = false;
    float scaleX = UNDRAWN_SCALE;
    float scaleY = UNDRAWN_SCALE;
    Color skinColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace korv::data
