/*
 * Chooses a style and a picture for each part of a customer's body and supplies the sprites for
 * them. setSpritePositions spends the customer's traits on slots from slotList, which shrinks as
 * slots are taken, and writes style and position into the customer. GetSprite later turns such a
 * stored pair back into a picture. Both go through GetSpriteArray, which loads a sheet on first
 * use and keeps it in ssList. The lists and the hair colour are members used as working state, so
 * one customer must be finished before the next is started.
 */
#include "screens/shop/NPCRenderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "storage/AssetBundleManager.h"

namespace korv::screens::shop {

namespace {

using data::NPCModel;
using data::NPCSpriteSlot;

// Indexed by the slot's numeric value, so the order must follow NPCSpriteSlot. The words become
// part of the sheet names, and changing one changes which sheet is asked for.
constexpr std::array<const char*, data::NPC::TOTAL_SPRITE_SLOT> PART_WORDS{
    "body",  "capelli", "cappello", "sopracciglia", "occhi",  "naso", "guance",
    "bocca", "collo",   "vestiti",  "braccia",      "scarpe", "mano", "orecchie"};
// Indexed by the numeric value of NPCModel in the same way; a new style needs its word here and
// its cases in HasSheet.
constexpr std::array<const char*, 7> MODEL_WORDS{"neutro",   "impaziente", "professionale", "trasandato",
                                                 "prezioso", "ribelle",    "stravagante"};

// Which styles each slot has a sheet for, the same for both sexes.
bool HasSheet(NPCSpriteSlot slot, NPCModel model) {
    const bool neutral = model == NPCModel::NEUTRALE;
    const bool impatient = model == NPCModel::IMPAZIENTE;
    const bool professional = model == NPCModel::PROFESSIONALE;
    const bool extravagant = model == NPCModel::STRAVAGANTE;
    switch (slot) {
        case NPCSpriteSlot::HAIR:
        case NPCSpriteSlot::DRESS:
        case NPCSpriteSlot::SHOES:
            return !impatient;
        case NPCSpriteSlot::EYES:
            return true;
        case NPCSpriteSlot::EYEBROWS:
        case NPCSpriteSlot::MOUTH:
        case NPCSpriteSlot::EARS:
            return !impatient && !professional;
        case NPCSpriteSlot::NOSE:
            return !impatient && !professional && !extravagant;
        case NPCSpriteSlot::HANDS:
            return !neutral && !impatient;
        case NPCSpriteSlot::HAT:
        case NPCSpriteSlot::CHEEKS:
        case NPCSpriteSlot::NECK:
        case NPCSpriteSlot::ARMS:
            return !neutral && !impatient && !professional;
        // BODY lands here, but GetResourcePath names the body before it asks HasSheet.
        default:
            return false;
    }
}

// The slots whose pictures share one colour index.
bool SharesHairColor(NPCSpriteSlot slot) {
    return slot == NPCSpriteSlot::HAIR || slot == NPCSpriteSlot::EYEBROWS || slot == NPCSpriteSlot::CHEEKS ||
           slot == NPCSpriteSlot::MOUTH;
}

std::size_t Index(NPCSpriteSlot slot) {
    return static_cast<std::size_t>(slot);
}

}  // namespace

// A duplicate destroyed by Awake never became the instance, so its end leaves the registration of
// the first one alone.
NPCRenderer::~NPCRenderer() {
    if (instance == this) {
        instance = nullptr;
        day::CustomerSprites::Use(nullptr);
    }
}

void NPCRenderer::Awake() {
    if (instance && instance != this) {
        Destroy(Owner());
        return;
    }
    instance = this;
    day::CustomerSprites::Use(this);
    npcCompleteSlotList.clear();
    for (const auto& entry : data::EnumEntries<NPCSpriteSlot>())
        npcCompleteSlotList.push_back(entry.value);
}

// For example, competence 2, collector and greed -1 draw two PROFESSIONALE slots, one STRAVAGANTE
// and one RIBELLE, and the slots still free become NEUTRALE. The order matters, since each step
// can only draw from what the earlier ones left.
void NPCRenderer::setSpritePositions(data::NPC& npc) {
    slotList = npcCompleteSlotList;

    npc.ModelPositions()[Index(NPCSpriteSlot::BODY)] = NPCModel::NEUTRALE;
    npc.SpritePositions()[Index(NPCSpriteSlot::BODY)] = GetBodySpritePosition(npc.Generality().Sex());
    RemoveSpriteSlot(NPCSpriteSlot::BODY);

    // The eyes are taken before any draw, so a later trait cannot claim them and hide the
    // impatience.
    if (npc.Impatient()) {
        Assign(npc, NPCSpriteSlot::EYES, NPCModel::IMPAZIENTE);
        RemoveSpriteSlot(NPCSpriteSlot::EYES);
    }
    for (int point = 0; point < std::abs(npc.Competence()); ++point)
        GetRandomSpriteSlotByNPCModel(npc,
                                      npc.Competence() > 0 ? NPCModel::PROFESSIONALE : NPCModel::TRASANDATO);
    if (npc.Collector())
        GetRandomSpriteSlotByNPCModel(npc, NPCModel::STRAVAGANTE);
    for (int point = 0; point < std::abs(npc.Greed()); ++point)
        GetRandomSpriteSlotByNPCModel(npc, npc.Greed() > 0 ? NPCModel::PREZIOSO : NPCModel::RIBELLE);

    // Slots with no neutral sheet, such as the hat, neck or arms, get EMPTY_SPRITE here and so
    // show nothing.
    const auto remaining = slotList;
    for (NPCSpriteSlot slot : remaining)
        Assign(npc, slot, NPCModel::NEUTRALE);
    // Forgotten at the end so that the next customer draws a hair colour of his own.
    hairColor = data::NPC::EMPTY_SPRITE;
}

void NPCRenderer::Assign(data::NPC& npc, NPCSpriteSlot slot, NPCModel model) {
    npc.ModelPositions()[Index(slot)] = model;
    npc.SpritePositions()[Index(slot)] = GetSpritePosition(npc.Generality().Sex(), slot, model);
}

// Picks evenly by index among the free slots that the style does not exclude, then takes the
// chosen slot out of slotList so that no other trait can overwrite it.
void NPCRenderer::GetRandomSpriteSlotByNPCModel(data::NPC& npc, NPCModel model) {
    std::vector<NPCSpriteSlot> candidates;
    const auto excluded = Anticontext(model);
    for (NPCSpriteSlot slot : slotList)
        if (std::find(excluded.begin(), excluded.end(), slot) == excluded.end())
            candidates.push_back(slot);
    // The trait point is given up and reported, while the rest of the figure is still composed.
    if (candidates.empty()) {
        const std::string message =
            "NpcRenderer - Error generating slot, empty list when subtracting anticontext";
        data::Log::Error(message);
        data::AnalyticsService::ReportError("NPC_REND", message);
        return;
    }
    const NPCSpriteSlot slot = candidates[static_cast<std::size_t>(
        data::Utils::getRandomIndexForList(static_cast<int>(candidates.size())))];
    Assign(npc, slot, model);
    RemoveSpriteSlot(slot);
}

void NPCRenderer::RemoveSpriteSlot(NPCSpriteSlot slot) {
    auto drop = [this](NPCSpriteSlot s) { std::erase(slotList, s); };
    drop(slot);
    // Hair or a hat, never both.
    if (slot == NPCSpriteSlot::HAIR)
        drop(NPCSpriteSlot::HAT);
    // The partner dropped here is also skipped by the neutral pass, so its entries in the customer
    // stay as they were.
    if (slot == NPCSpriteSlot::HAT)
        drop(NPCSpriteSlot::HAIR);
}

int NPCRenderer::GetSpritePosition(data::Sex sex, NPCSpriteSlot slot, NPCModel model) {
    const int length = static_cast<int>(GetSpriteArray(sex, slot, model).size());
    if (length == 0)
        return data::NPC::EMPTY_SPRITE;
    // Drawn even when a hair colour is already set, so the number of draws does not depend on
    // hairColor.
    const int drawn = data::RandomStream::Range(0, length);
    if (!SharesHairColor(slot))
        return drawn;
    if (hairColor == data::NPC::EMPTY_SPRITE) {
        hairColor = drawn;
        return drawn;
    }
    // A sheet may be shorter than the one that set the colour: with hairColor 5 and four sprites
    // the position falls back to 0, which keeps it inside the sheet.
    return hairColor < length ? hairColor : 0;
}

// The reference points into ssList. Loading another sheet may move the entries and ClearSsList
// destroys them, so use it at once and do not store it.
const std::vector<engine::SpritePtr>& NPCRenderer::GetSpriteArray(data::Sex sex, NPCSpriteSlot slot,
                                                                  NPCModel model) {
    static const std::vector<engine::SpritePtr> none;
    for (const SpriteSheet& sheet : ssList)
        if (sheet.gender == sex && sheet.slot == slot && sheet.model == model)
            return sheet.spriteSheet;
    const std::string name = GetResourcePath(sex, slot, model);
    if (name.empty())
        return none;
    // An empty result is cached like a full one, so that sheet is not requested again until
    // ClearSsList.
    std::vector<engine::SpritePtr> sprites;
    if (sheetSource)
        sprites = sheetSource(name);
    else if (auto* bundles = storage::AssetBundleManager::Instance())
        sprites = bundles->GetNPCSpritesheet(name);
    ssList.push_back({sex, slot, model, std::move(sprites)});
    return ssList.back().spriteSheet;
}

engine::SpritePtr NPCRenderer::GetSprite(data::Sex sex, NPCSpriteSlot slot, NPCModel model, int position) {
    if (position == data::NPC::EMPTY_SPRITE)
        return nullptr;
    const auto& sheet = GetSpriteArray(sex, slot, model);
    if (sheet.empty())
        return nullptr;
    if (position < 0 || position >= static_cast<int>(sheet.size())) {
        data::Log::Error("Customer sprite " + std::to_string(position) + " is beyond the sheet \"" +
                         GetResourcePath(sex, slot, model) + "\" of " + std::to_string(sheet.size()));
        return nullptr;
    }
    return sheet[static_cast<std::size_t>(position)];
}

std::string NPCRenderer::GetResourcePath(data::Sex sex, NPCSpriteSlot slot, NPCModel model) {
    const std::string prefix = sex == data::Sex::F ? "donna_" : "";
    if (slot == NPCSpriteSlot::BODY)
        return prefix + PART_WORDS[0];
    // The enum checks come first because both values index the word arrays below; an undefined one
    // gives an empty name instead of a read past the end.
    if (!data::EnumIsDefined<NPCSpriteSlot>(static_cast<int>(slot)) ||
        !data::EnumIsDefined<NPCModel>(static_cast<int>(model)) || !HasSheet(slot, model))
        return {};
    return prefix + PART_WORDS[Index(slot)] + "_" + MODEL_WORDS[static_cast<std::size_t>(model)];
}

// Repeats the trait-to-style mapping of setSpritePositions, with increment standing for a positive
// value, so the two must change together. COLLECTOR ignores increment.
NPCModel NPCRenderer::GetNPCModel(data::NPCSkill skill, bool increment) {
    switch (skill) {
        case data::NPCSkill::COMPETENCE:
            return increment ? NPCModel::PROFESSIONALE : NPCModel::TRASANDATO;
        case data::NPCSkill::GREED:
            return increment ? NPCModel::PREZIOSO : NPCModel::RIBELLE;
        case data::NPCSkill::COLLECTOR:
            return NPCModel::STRAVAGANTE;
        default:
            return NPCModel::IMPAZIENTE;
    }
}

// The body is fixed at position 0 and uses up no random draw.
int NPCRenderer::GetBodySpritePosition(data::Sex sex) {
    return sex == data::Sex::M || sex == data::Sex::F ? 0 : data::NPC::EMPTY_SPRITE;
}

// The slots a trait's draw must avoid for this style. The list is separate from HasSheet and not
// derived from it: TRASANDATO avoids the nose although HasSheet accepts that pair. A change to one
// does not carry over to the other.
std::vector<NPCSpriteSlot> NPCRenderer::Anticontext(NPCModel model) {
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

}  // namespace korv::screens::shop
