#pragma once

#include <array>
#include <string>
#include <utility>

#include "data/Color.h"
#include "data/EncounterNPC.h"
#include "data/Generality.h"
#include "data/Item.h"
#include "data/NPCModel.h"
#include "data/NPCSkill.h"
#include "data/NPCSpriteSlot.h"
#include "data/NPCType.h"
#include "data/RecordFields.h"

namespace korv::data {

/// One customer: a seller with an item, a buyer asking for an inventory item, or a recurrent
/// story character, with its traits, its own price expectations and its figure.
class NPC : public RecordFields<NPC> {
public:
    static constexpr int TOTAL_SPRITE_SLOT = static_cast<int>(EnumEntries<NPCSpriteSlot>().size());
    /// The sprite index of an empty body slot.
    static constexpr int EMPTY_SPRITE = -1;
    using SpriteArray = std::array<int, TOTAL_SPRITE_SLOT>;
    using ModelArray = std::array<NPCModel, TOTAL_SPRITE_SLOT>;

    /// A buyer with every body slot empty and in the NEUTRALE style.
    NPC();

    const data::Generality& Generality() const { return generality; }
    data::Generality& Generality() { return generality; }
    void SetGenerality(data::Generality v) { generality = std::move(v); }
    NPCType Type() const { return type; }
    void SetType(NPCType v) { type = v; }
    /// -3 to 3.
    int Greed() const { return greed; }
    void SetGreed(int v) { greed = v; }
    /// -3 to 3.
    int Competence() const { return competence; }
    void SetCompetence(int v) { competence = v; }
    bool Impatient() const { return impatient; }
    void SetImpatient(bool v) { impatient = v; }
    bool Collector() const { return collector; }
    void SetCollector(bool v) { collector = v; }
    const data::Item& Item() const { return item; }
    data::Item& Item() { return item; }
    void SetItem(data::Item v) { item = std::move(v); }
    /// For a buyer, the id of the inventory item asked for; empty otherwise.
    const std::string& InventoryId() const { return inventoryId; }
    void SetInventoryId(std::string v) { inventoryId = std::move(v); }
    int EstimatedPrice() const { return estimatedPrice; }
    void SetEstimatedPrice(int v) { estimatedPrice = v; }
    /// The price the customer works toward.
    int FinalPrice() const { return finalPrice; }
    void SetFinalPrice(int v) { finalPrice = v; }
    data::EncounterNPC EncounterNPC() const { return encounterNPC; }
    void SetEncounterNPC(data::EncounterNPC v) { encounterNPC = v; }
    /// Per body slot, the sprite index; EMPTY_SPRITE for an empty slot.
    const SpriteArray& SpritePositions() const { return spritePositions; }
    SpriteArray& SpritePositions() { return spritePositions; }
    void SetSpritePositions(const SpriteArray& v) { spritePositions = v; }
    /// Per body slot, the style of its sprite.
    const ModelArray& ModelPositions() const { return modelPositions; }
    ModelArray& ModelPositions() { return modelPositions; }
    void SetModelPositions(const ModelArray& v) { modelPositions = v; }

    bool isBuyer() const { return type == NPCType::BUYER; }
    bool isSeller() const { return type == NPCType::SELLER; }
    /// competence or greed; -1 for the traits that are flags.
    int GetNPCSkillInt(NPCSkill skill) const;
    /// collector or impatient; false for the traits that are scores.
    bool GetNPCSkillBool(NPCSkill skill) const;
    /// Red for a seller, the gain green for anyone else.
    static Color GetBuySellColor(NPCType type);

    std::string ToString() const;
    /// The name, role and traits, then each slot's sprite and style followed by " || ".
    std::string ToStringBasicInfo() const;

private:
    friend RecordFields<NPC>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("generality", self.generality);
        v("type", self.type);
        v("greed", self.greed);
        v("competence", self.competence);
        v("impatient", self.impatient);
        v("collector", self.collector);
        v("item", self.item);
        v("inventoryId", self.inventoryId);
        v("estimatedPrice", self.estimatedPrice);
        v("finalPrice", self.finalPrice);
        v("encounterNPC", self.encounterNPC);
        v("spritePositions", self.spritePositions);
        v("modelPositions", self.modelPositions);
    }

    data::Generality generality;
    NPCType type = NPCType::BUYER;
    int greed = 0;
    int competence = 0;
    bool impatient = false;
    bool collector = false;
    data::Item item;
    std::string inventoryId;
    int estimatedPrice = 0;
    int finalPrice = 0;
    data::EncounterNPC encounterNPC = data::EncounterNPC::NONE;
    SpriteArray spritePositions;
    ModelArray modelPositions;
};

}  // namespace korv::data
