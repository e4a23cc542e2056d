/*
 * Sets up a new customer's empty figure, looks up traits by enum member and writes the customer
 * out as debug text. The four traits are split over two lookups by value type, scores in one and
 * flags in the other, so a caller must pick the lookup that fits the trait; the other one returns
 * its fallback instead of failing.
 */
#include "data/NPC.h"

#include "data/DebugText.h"

namespace korv::data {

NPC::NPC() {
    // Neither array has an initializer in the class, so without these two fills their elements
    // would start with indeterminate values.
    spritePositions.fill(EMPTY_SPRITE);
    modelPositions.fill(NPCModel::NEUTRALE);
}

int NPC::GetNPCSkillInt(NPCSkill skill) const {
    switch (skill) {
        case NPCSkill::COMPETENCE:
            return competence;
        case NPCSkill::GREED:
            return greed;
        default:
            // Check the trait before the call: -1 is also a valid score on the -3 to 3 scale.
            return -1;
    }
}

bool NPC::GetNPCSkillBool(NPCSkill skill) const {
    switch (skill) {
        case NPCSkill::COLLECTOR:
            return collector;
        case NPCSkill::IMPATIENCE:
            return impatient;
        default:
            return false;
    }
}

Color NPC::GetBuySellColor(NPCType type) {
    return type == NPCType::SELLER ? Color::FromRgb(255, 0, 0) : Color::FromRgb(36, 143, 41);
}

std::string NPC::ToString() const {
    return DebugText("NPC")
        .Add("generality", generality.getDescription())
        .Add("type", type)
        .Add("greed", greed)
        .Add("competence", competence)
        .Add("impatient", impatient)
        .Add("collector", collector)
        .Add("item", item)
        .Add("inventoryId", inventoryId)
        .Add("estimatedPrice", estimatedPrice)
        .Add("finalPrice", finalPrice)
        .Add("encounterNPC", encounterNPC)
        .Str();
}

std::string NPC::ToStringBasicInfo() const {
    std::string slots;
    for (const auto& entry : EnumEntries<NPCSpriteSlot>()) {
        // The member's number doubles as the array index, which holds while the slots are numbered
        // from 0 without gaps.
        const auto slot = static_cast<std::size_t>(entry.value);
        slots += std::string(entry.name) + "=" + std::to_string(spritePositions[slot]) + "/" +
                 EnumToString(modelPositions[slot]) + " || ";
    }
    return DebugText("NPC")
        .Add("generality", generality.getDescription())
        .Add("type", type)
        .Add("greed", greed)
        .Add("competence", competence)
        .Add("impatient", impatient)
        .Add("collector", collector)
        .Add("encounterNPC", encounterNPC)
        .Add("slots", slots)
        .Str();
}

}  // namespace korv::data
