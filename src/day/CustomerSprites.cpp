/*
 * Dresses a customer from his traits by giving body slots a style and a picture index within that
 * style's sheet. setSpritePositions works on a Composition that carries the customer, the slots
 * still free and the shared colour index. The traits take slots from the free list first, and
 * whatever is left becomes neutral. A slot is removed once a trait has it, so a later trait cannot
 * overwrite an earlier one.
 */
#include "day/CustomerSprites.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "data/Utils.h"

namespace korv::day {

namespace {

using data::NPCModel;
using data::NPCSpriteSlot;

// Models index the table's columns by enum value, so both must keep the same order. A model added
// at the end of the enum widens the table, and rows that are not extended read 0 there, which
// means no sheet.
constexpr int MODELS = static_cast<int>(data::EnumEntries<NPCModel>().size());

// Pictures per sheet by slot (rows, in slot order) and style (columns: neutro, impaziente,
// professionale, trasandato, prezioso, ribelle, stravagante); 0 where the bundles have no sheet.
constexpr std::array<std::array<int, MODELS>, data::NPC::TOTAL_SPRITE_SLOT> SHEET_LENGTHS{{
    {1, 1, 1, 1, 1, 1, 1},  // BODY
    {6, 0, 4, 4, 4, 4, 4},  // HAIR
    {0, 0, 0, 4, 4, 4, 4},  // HAT
    {6, 0, 0, 4, 4, 4, 4},  // EYEBROWS
    {6, 4, 4, 4, 4, 4, 4},  // EYES
    {6, 0, 0, 4, 4, 4, 0},  // NOSE
    {0, 0, 0, 4, 4, 4, 4},  // CHEEKS
    {6, 0, 0, 4, 4, 4, 4},  // MOUTH
    {0, 0, 0, 4, 4, 4, 4},  // NECK
    {6, 0, 4, 4, 4, 4, 4},  // DRESS
    {0, 0, 0, 4, 4, 4, 4},  // ARMS
    {6, 0, 4, 4, 4, 4, 4},  // SHOES
    {0, 0, 4, 4, 4, 4, 4},  // HANDS
    {6, 0, 0, 4, 4, 4, 4},  // EARS
}};

// The slots whose pictures share one colour index.
bool SharesHairColor(NPCSpriteSlot slot) {
    return slot == NPCSpriteSlot::HAIR || slot == NPCSpriteSlot::EYEBROWS || slot == NPCSpriteSlot::CHEEKS ||
           slot == NPCSpriteSlot::MOUTH;
}

}  // namespace

int CustomerSprites::SheetLength(NPCSpriteSlot slot, NPCModel model) {
    return SHEET_LENGTHS[static_cast<std::size_t>(slot)][static_cast<std::size_t>(model)];
}

void CustomerSprites::setSpritePositions(data::NPC& npc) {
    Composition composition{&npc, {}};
    for (const auto& entry : data::EnumEntries<NPCSpriteSlot>())
        composition.freeSlots.push_back(entry.value);

    // The body has one picture in each style, so index 0 is written without a draw; removing the
    // slot keeps the traits off it.
    npc.ModelPositions()[static_cast<std::size_t>(NPCSpriteSlot::BODY)] = NPCModel::NEUTRALE;
    npc.SpritePositions()[static_cast<std::size_t>(NPCSpriteSlot::BODY)] = 0;
    RemoveSpriteSlot(composition, NPCSpriteSlot::BODY);

    // The impatient style has pictures only for the body and the eyes, so its slot is fixed
    // instead of drawn. It goes first, before another trait can take the eyes.
    if (npc.Impatient()) {
        Assign(composition, NPCSpriteSlot::EYES, NPCModel::IMPAZIENTE);
        RemoveSpriteSlot(composition, NPCSpriteSlot::EYES);
    }
    // The sign chooses the style and the size the number of slots: a competence of -2 asks for two
    // TRASANDATO slots.
    for (int point = 0; point < std::abs(npc.Competence()); ++point)
        TakeSlotFor(composition, npc.Competence() > 0 ? NPCModel::PROFESSIONALE : NPCModel::TRASANDATO);
    if (npc.Collector())
        TakeSlotFor(composition, NPCModel::STRAVAGANTE);
    for (int point = 0; point < std::abs(npc.Greed()); ++point)
        TakeSlotFor(composition, npc.Greed() > 0 ? NPCModel::PREZIOSO : NPCModel::RIBELLE);

    // A hat still free here has no neutral sheet and ends as EMPTY_SPRITE. Hair dropped because a
    // trait took the hat is not in this list, so it is not written at all.
    const auto remaining = composition.freeSlots;
    for (NPCSpriteSlot slot : remaining)
        Assign(composition, slot, NPCModel::NEUTRALE);
}

void CustomerSprites::Assign(Composition& composition, NPCSpriteSlot slot, NPCModel model) {
    composition.npc->ModelPositions()[static_cast<std::size_t>(slot)] = model;
    composition.npc->SpritePositions()[static_cast<std::size_t>(slot)] =
        GetSpritePosition(composition, slot, model);
}

void CustomerSprites::TakeSlotFor(Composition& composition, NPCModel model) {
    std::vector<NPCSpriteSlot> candidates;
    const auto excluded = Anticontext(model);
    for (NPCSpriteSlot slot : composition.freeSlots)
        if (std::find(excluded.begin(), excluded.end(), slot) == excluded.end())
            candidates.push_back(slot);
    // When earlier traits have used up the slots this style may take, the point is reported and
    // dropped, and the rest of the figure is still composed.
    if (candidates.empty()) {
        const std::string message =
            "NpcRenderer - Error generating slot, empty list when subtracting anticontext";
        data::Log::Error(message);
        data::AnalyticsService::ReportError("NPC_REND", message);
        return;
    }
    const NPCSpriteSlot slot = candidates[static_cast<std::size_t>(
        data::Utils::getRandomIndexForList(static_cast<int>(candidates.size())))];
    Assign(composition, slot, model);
    RemoveSpriteSlot(composition, slot);
}

void CustomerSprites::RemoveSpriteSlot(Composition& composition, NPCSpriteSlot slot) {
    auto& free = composition.freeSlots;
    auto drop = [&free](NPCSpriteSlot s) {
        free.erase(std::remove(free.begin(), free.end(), s), free.end());
    };
    drop(slot);
    // Hair or a hat, never both.
    if (slot == NPCSpriteSlot::HAIR)
        drop(NPCSpriteSlot::HAT);
    if (slot == NPCSpriteSlot::HAT)
        drop(NPCSpriteSlot::HAIR);
}

// The first slot of the hair colour group to be drawn fixes the index for the others: trait hair
// drawn as 2 gives neutral eyebrows and a neutral mouth 2 as well. The index has to fit the later
// sheet, and 0 stands in when it does not. A missing sheet returns early and leaves the shared
// colour unset.
int CustomerSprites::GetSpritePosition(Composition& composition, NPCSpriteSlot slot, NPCModel model) {
    const int length = SheetLength(slot, model);
    if (length == 0)
        return data::NPC::EMPTY_SPRITE;
    const int drawn = data::RandomStream::Range(0, length);
    if (!SharesHairColor(slot))
        return drawn;
    if (composition.hairColor == data::NPC::EMPTY_SPRITE) {
        composition.hairColor = drawn;
        return drawn;
    }
    return composition.hairColor < length ? composition.hairColor : 0;
}

// Slots that a style must not take. This is not simply a list of missing sheets: TRASANDATO has
// four noses and is still kept off that slot. Styles without a case may take any free slot.
std::vector<NPCSpriteSlot> CustomerSprites::Anticontext(NPCModel model) {
    switch (model) {
        case NPCModel::PROFESSIONALE:
            return {NPCSpriteSlot::HAT,   NPCSpriteSlot::EYEBROWS, NPCSpriteSlot::NOSE, NPCSpriteSlot::CHEEKS,
                    NPCSpriteSlot::MOUTH, NPCSpriteSlot::NECK,     NPCSpriteSlot::EARS};
        case NPCModel::TRASANDATO:
            return {NPCSpriteSlot::NOSE};
        case NPCModel::STRAVAGANTE:
            return {NPCSpriteSlot::NOSE, NPCSpriteSlot::EARS};
        default:
            return {};
    }
}

}  // namespace korv::day
