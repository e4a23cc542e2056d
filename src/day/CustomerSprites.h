#pragma once

#include <vector>

#include "data/NPC.h"
#include "data/NPCModel.h"
#include "data/NPCSpriteSlot.h"

namespace korv::day {

/// Chooses a style and a sprite for every body slot of a new customer, the styles following his
/// traits. The sheet lengths come from the one table in SheetLength until the sprite bundles'
/// manifests carry them.
class CustomerSprites {
public:
    /// The number of pictures in the sheet of the slot and style, the same for both sexes;
    /// 0 where no sheet exists.
    static int SheetLength(data::NPCSpriteSlot slot, data::NPCModel model);

    /// BODY first, then the impatient eyes, one slot per competence point, the collector's slot,
    /// one slot per greed point, then every free slot in the neutral style.
    static void setSpritePositions(data::NPC& npc);

private:
    struct Composition {
        data::NPC* npc;
        std::vector<data::NPCSpriteSlot> freeSlots;
        int hairColor = data::NPC::EMPTY_SPRITE;
    };

    static void Assign(Composition& composition, data::NPCSpriteSlot slot, data::NPCModel model);
    static void TakeSlotFor(Composition& composition, data::NPCModel model);
    static void RemoveSpriteSlot(Composition& composition, data::NPCSpriteSlot slot);
    static int GetSpritePosition(Composition& composition, data::NPCSpriteSlot slot, data::NPCModel model);
    static std::vector<data::NPCSpriteSlot> Anticontext(data::NPCModel model);
};

}  // namespace korv::day
