#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/NPC.h"
#include "data/NPCSkill.h"
#include "day/CustomerSprites.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "screens/shop/SpriteSheet.h"

namespace korv::screens::shop {

/// Composes the customers' figures: the style and sprite of each body slot from the customer's
/// traits, and the sheets they come from, loaded once per sex, slot and style and kept until the
/// day ends. The main-game scene holds one; a second one removes itself.
class NPCRenderer final : public engine::Component, public day::CustomerSprites {
public:
    static constexpr std::string_view TYPE_NAME = "NPCRenderer";
    static constexpr int TOTAL_SPRITE_SLOT = data::NPC::TOTAL_SPRITE_SLOT;
    using SheetSource = std::function<std::vector<engine::SpritePtr>(std::string_view)>;

    ~NPCRenderer() override;

    static NPCRenderer* Instance() { return instance; }
    /// Where sheets come from; the customer sprite-sheet bundle unless set.
    void SetSheetSource(SheetSource source) { sheetSource = std::move(source); }

    /// BODY first, then the impatient eyes, one slot per competence point, the collector's slot,
    /// one slot per greed point, then every free slot in the neutral style.
    void setSpritePositions(data::NPC& npc) override;
    /// The sprite at `position` of the sheet; null for -1, an empty sheet or a position past the
    /// sheet's end (a save made with other sheets: logged as an error).
    engine::SpritePtr GetSprite(data::Sex sex, data::NPCSpriteSlot slot, data::NPCModel model, int position);
    const std::vector<engine::SpritePtr>& GetSpriteArray(data::Sex sex, data::NPCSpriteSlot slot,
                                                         data::NPCModel model);
    int GetSpritePosition(data::Sex sex, data::NPCSpriteSlot slot, data::NPCModel model);
    void ClearSsList() override { ssList.clear(); }
    int CachedSheetCount() const { return static_cast<int>(ssList.size()); }

    /// "occhi_impaziente", "donna_capelli_prezioso", "body"; empty where no sheet exists.
    static std::string GetResourcePath(data::Sex sex, data::NPCSpriteSlot slot, data::NPCModel model);
    static data::NPCModel GetNPCModel(data::NPCSkill skill, bool increment);
    static int GetBodySpritePosition(data::Sex sex);
    static std::vector<data::NPCSpriteSlot> Anticontext(data::NPCModel model);

protected:
    void Awake() override;

private:
    static inline NPCRenderer* instance = nullptr;

    void GetRandomSpriteSlotByNPCModel(data::NPC& npc, data::NPCModel model);
    void RemoveSpriteSlot(data::NPCSpriteSlot slot);
    void Assign(data::NPC& npc, data::NPCSpriteSlot slot, data::NPCModel model);

    std::vector<SpriteSheet> ssList;
    std::vector<data::NPCSpriteSlot> npcCompleteSlotList;
    std::vector<data::NPCSpriteSlot> slotList;
    int hairColor = data::NPC::EMPTY_SPRITE;
    SheetSource sheetSource;
};

}  // namespace korv::screens::shop
