/*
 * Draws a shop customer as a stack of sprite layers and moves the figure through the queue. Render
 * reads the look from the visit, which also stores the drawn size and skin tint, so a later Render
 * repeats them. Walking runs through handler names: WalkTo schedules a MoveTo handler, which sets
 * the animator flag, and the Enter handlers report the arrival. The sign of the Appearance node's
 * scale.x is the facing direction, shared by drawing, walking and the glances while waiting.
 */
#include "screens/shop/NPCAsset.h"

#include <array>
#include <cmath>
#include <string>

#include "data/RandomStream.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/GameManager.h"
#include "screens/shop/NPCRenderer.h"
#include "storage/AssetBundleManager.h"

namespace korv::screens::shop {

namespace {

using data::NPCSpriteSlot;

// Indexed by the NPCSpriteSlot value, so the order here must follow that enum; each name is also
// the child object's name that Layer looks up under the sex folder.
constexpr std::array<const char*, data::NPC::TOTAL_SPRITE_SLOT> LAYER_NAMES{
    "Body",  "Hair", "Hat",   "Eyebrows", "Eyes",  "Nose",  "Cheeks",
    "Mouth", "Neck", "Dress", "Arms",     "Shoes", "Hands", "Ears"};

// Scales one draw into the range: a Value() of 0.5 between 0 and 0.6 gives 0.3.
float Uniform(float min, float max) {
    return min + data::RandomStream::Value() * (max - min);
}

// The skin tints by a draw of 1 to 10: light skin is the most common.
data::Color DrawSkinColor() {
    // The ten outcomes split 4, 2, 1, 1 and 2: 1 to 4 take the first tint, 5 and 6 the second, 7
    // and 8 one each, 9 and 10 the last.
    const int n = data::RandomStream::Range(1, 11);
    if (n <= 4)
        return data::Color::FromRgb(255, 255, 255);
    if (n <= 6)
        return data::Color::FromRgb(253, 247, 158);
    if (n == 7)
        return data::Color::FromRgb(227, 188, 118);
    if (n == 8)
        return data::Color::FromRgb(191, 169, 129);
    return data::Color::FromRgb(158, 140, 110);
}

bool TakesSkinTint(int slot) {
    const auto s = static_cast<NPCSpriteSlot>(slot);
    return s == NPCSpriteSlot::BODY || s == NPCSpriteSlot::NOSE || s == NPCSpriteSlot::HANDS ||
           s == NPCSpriteSlot::EARS;
}

const char* SexFolder(data::Sex sex) {
    return sex == data::Sex::F ? "Female" : "Male";
}

}  // namespace

// Invoke finds its target by these names: WalkTo builds "MoveTo" plus the place, so renaming a
// handler here without changing that string breaks the call.
void NPCAsset::Describe(engine::TypeBuilder& type) {
    CustomerFigure::Describe(type);
    type.Handler("Enter3", &NPCAsset::Enter3)
        .Handler("Enter2", &NPCAsset::Enter2)
        .Handler("Enter1", &NPCAsset::Enter1)
        .Handler("Enter0", &NPCAsset::Enter0)
        .Handler("Move", &NPCAsset::Move)
        .Handler("Stay", &NPCAsset::Stay)
        .Handler("PrimoPiano", &NPCAsset::PrimoPiano)
        .Handler("BeginSpeech", &NPCAsset::BeginSpeechAtCounter)
        .Handler("MoveTo3", &NPCAsset::MoveTo3)
        .Handler("MoveTo2", &NPCAsset::MoveTo2)
        .Handler("MoveTo1", &NPCAsset::MoveTo1)
        .Handler("MoveTo0", &NPCAsset::MoveTo0)
        .Handler("ChangeImpatientEyesSprite", &NPCAsset::ChangeImpatientEyesSprite);
}

void NPCAsset::EnterShop() {
    Owner().SetAsFirstSibling();  // behind the customers already inside
    Render();
    if (engine::Animator* animator = Machine())
        animator->SetBool("EnterShop", true);
    CustomerFigure::EnterShop();
}

void NPCAsset::SkipQueueTo(int position) {
    if (engine::Animator* animator = Machine())
        animator->SetTrigger("SkipQueueTo" + std::to_string(position));
    Arrive(position);
    Owner().SetAsFirstSibling();
    Render();
    // Has to follow Render, which for a customer who is not RECURRENT writes the visit's stored
    // width over scale.x and would undo the turn.
    FlipWhileMoving();
    if (position == COUNTER) {
        // Makes the figure the last sibling, overriding the SetAsFirstSibling above, so a customer
        // who skips to the counter stands in front.
        PrimoPiano();
        CustomerFigure::SkipQueueTo(position);
    }
}

void NPCAsset::Render() {
    data::NPCAssetInfo* visit = Info().get();
    if (!visit)
        return;
    const data::NPC& npc = visit->Npc();
    if (engine::GameObject* appearance = Appearance())
        for (data::Sex sex : {data::Sex::M, data::Sex::F})
            if (auto* set = appearance->Find(SexFolder(sex)))
                set->SetActive(sex == npc.Generality().Sex());
    DrawLayers(npc);
    // A story character is its own picture, neither resized nor tinted.
    if (npc.Type() == data::NPCType::RECURRENT)
        return;
    if (npc.Impatient())
        ScheduleImpatientEyes();
    DrawScaleAndSkin(*visit);
}

void NPCAsset::DrawLayers(const data::NPC& npc) {
    NPCRenderer* renderer = NPCRenderer::Instance();
    auto* bundles = storage::AssetBundleManager::Instance();
    const data::Sex sex = npc.Generality().Sex();
    const bool recurrent = npc.Type() == data::NPCType::RECURRENT;
    for (int slot = 0; slot < data::NPC::TOTAL_SPRITE_SLOT; ++slot) {
        engine::Image* layer = Layer(sex, slot);
        if (!layer)
            continue;
        const auto index = static_cast<std::size_t>(slot);
        // Starts null, and a null sprite hides its layer below. A RECURRENT character gets a
        // sprite for BODY alone, so the other layers are switched off.
        engine::SpritePtr sprite;
        if (recurrent && slot == static_cast<int>(NPCSpriteSlot::BODY) && bundles)
            sprite = bundles->GetRecurrentCharacterSprite(data::EnumName(npc.EncounterNPC()));
        else if (!recurrent && renderer)
            sprite = renderer->GetSprite(sex, static_cast<NPCSpriteSlot>(slot), npc.ModelPositions()[index],
                                         npc.SpritePositions()[index]);
        layer->SetSprite(sprite);
        layer->Owner().SetActive(sprite != nullptr);
    }
}

void NPCAsset::DrawScaleAndSkin(data::NPCAssetInfo& visit) {
    engine::GameObject* appearance = Appearance();
    if (!appearance)
        return;
    engine::Vec2& scale = appearance->GetTransform().scale;
    bool drawn = false;
    // -1 in both scales marks a visit whose size has not been drawn. fabs drops a mirrored facing
    // before the width is stored: with scale.x at -1 and a draw of 0.1, the stored width is 1.1.
    if (visit.ScaleX() == -1 && visit.ScaleY() == -1) {
        visit.SetScaleX(std::fabs(scale.x) + Uniform(MIN_X_SCALE_MODIFIER, MAX_X_SCALE_MODIFIER));
        visit.SetScaleY(scale.y + Uniform(MIN_Y_SCALE_MODIFIER, MAX_Y_SCALE_MODIFIER));
        drawn = true;
    }
    scale = {visit.ScaleX(), visit.ScaleY()};
    if (visit.SkinColor() == data::Color{0, 0, 0, 0}) {
        visit.SetSkinColor(DrawSkinColor());
        drawn = true;
    }
    // The look is drawn between save points: saved now, a game quit before the next one still
    // brings the customer back looking the same.
    if (drawn && rules::GameManager::Instance())
        rules::GameManager::Instance()->SaveGame(false);
    const data::Color& skin = visit.SkinColor();
    const data::Sex sex = visit.Npc().Generality().Sex();
    for (int slot = 0; slot < data::NPC::TOTAL_SPRITE_SLOT; ++slot)
        if (engine::Image* layer = Layer(sex, slot); layer && TakesSkinTint(slot))
            layer->SetColor({skin.r, skin.g, skin.b, skin.a});
}

void NPCAsset::ScheduleImpatientEyes() {
    // Render can run more than once for a visit; cancelling first keeps a single chain of eye
    // changes, since each ChangeImpatientEyesSprite schedules the next.
    CancelInvoke("ChangeImpatientEyesSprite");
    Invoke("ChangeImpatientEyesSprite", Uniform(MIN_IMP_EYES_DELAY, MAX_IMP_EYES_DELAY));
}

void NPCAsset::ChangeImpatientEyesSprite() {
    NPCRenderer* renderer = NPCRenderer::Instance();
    if (Info() && renderer) {
        const data::Sex sex = Info()->Npc().Generality().Sex();
        const int position =
            renderer->GetSpritePosition(sex, NPCSpriteSlot::EYES, data::NPCModel::IMPAZIENTE);
        if (engine::Image* eyes = Layer(sex, static_cast<int>(NPCSpriteSlot::EYES))) {
            eyes->SetSprite(
                renderer->GetSprite(sex, NPCSpriteSlot::EYES, data::NPCModel::IMPAZIENTE, position));
            eyes->Owner().SetActive(eyes->GetSprite() != nullptr);
        }
    }
    Invoke("ChangeImpatientEyesSprite", Uniform(MIN_IMP_EYES_DELAY, MAX_IMP_EYES_DELAY));
}

void NPCAsset::WalkTo(int place) {
    const std::string handler = "MoveTo" + std::to_string(place);
    if (!Machine()) {
        CustomerFigure::WalkTo(place);
        return;
    }
    // The first in line leaves at once; the others wait up to 0.6 seconds, so the queue does not
    // step in unison.
    Invoke(handler, ImFirst() ? 0.0f : Uniform(MIN_STAY_TIME, MAX_STAY_TIME));
}

void NPCAsset::MoveTo(int place) {
    FaceForward();
    if (engine::Animator* animator = Machine())
        animator->SetBool("MoveTo" + std::to_string(place), true);
}

void NPCAsset::Move() {
    SetMoving(true);
    FaceForward();
}

void NPCAsset::Stay() {
    SetMoving(false);
    // flipping stays true while the routine sleeps, so a figure that moves and stops again within
    // one wait keeps its old loop and does not get a second one turning it as well.
    if (ActualPosition() > COUNTER && !flipping)
        StartRoutine(Flip());
}

void NPCAsset::PrimoPiano() {
    sortingOrder = FRONT_SORTING_ORDER;
    Owner().SetAsLastSibling();
}

engine::Routine NPCAsset::Flip() {
    flipping = true;
    while (true) {
        const engine::WaitForSeconds glance{Uniform(MIN_FLIPPING_TIME, MAX_FLIPPING_TIME)};
        co_await glance;
        // Checked after the wait, because the figure may have set off or reached the counter
        // meanwhile and must not be turned then.
        if (Moving() || ActualPosition() == COUNTER)
            break;
        FlipWhileMoving();
    }
    flipping = false;
}

void NPCAsset::FaceForward() {
    if (engine::GameObject* appearance = Appearance())
        appearance->GetTransform().scale.x = std::fabs(appearance->GetTransform().scale.x);
}

void NPCAsset::FlipWhileMoving() {
    if (engine::GameObject* appearance = Appearance())
        appearance->GetTransform().scale.x = -appearance->GetTransform().scale.x;
}

engine::GameObject* NPCAsset::Appearance() const {
    return Owner().Find("Appearance");
}

engine::Image* NPCAsset::Layer(data::Sex sex, int slot) const {
    engine::GameObject* layer = Owner().Find(std::string("Appearance/") + SexFolder(sex) + "/" +
                                             LAYER_NAMES[static_cast<std::size_t>(slot)]);
    return layer ? layer->GetComponent<engine::Image>() : nullptr;
}

engine::Animator* NPCAsset::Machine() const {
    return GetComponent<engine::Animator>();
}

}  // namespace korv::screens::shop
