/*
 * Keeps the customer's visit for the negotiation sheet and fills the sheet's labels and stamps
 * from it. ShowItem has to come first: it stores the visit and hands its NPC to the ItemAsset, and
 * ActivateNegotiationSheet does nothing until a visit is stored. Labels are found by path under
 * the owner, while the offer is read afresh from the TradeManager. The paper slides through two
 * animator flags that the SetPaperMove methods write as a pair.
 */
#include "screens/shop/ItemDetails.h"

#include "data/Utils.h"
#include "day/TradeManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/shop/ItemAsset.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {

namespace {

constexpr const char* WHAT = "ItemDescription/What";
constexpr const char* RARITY = "ItemDescription/Rarity";
constexpr const char* CONDITIONS = "ItemDescription/Conditions";
constexpr const char* EST_VALUE = "ItemDescription/EstValue";
constexpr const char* PAID = "ItemDescription/Paid";
constexpr const char* CURRENT_PRICE = "ItemDescription/CurrentPrice";

}  // namespace

void ItemDetails::Describe(engine::TypeBuilder& type) {
    type.Property("displaySound", &ItemDetails::SetDisplaySound)
        .Handler("SetPaperMoveOutOn", &ItemDetails::SetPaperMoveOutOn)
        .Handler("SetPaperMoveInOn", &ItemDetails::SetPaperMoveInOn)
        .Handler("SetPaperMoveOff", &ItemDetails::SetPaperMoveOff)
        .Handler("PlayDisplaySound", &ItemDetails::PlayDisplaySound);
}

void ItemDetails::Awake() {
    timbroFake = Owner().Find("ItemDescription/TimbroFake");
    timbroExpert = Owner().Find("ItemDescription/TimbroExpert");
}

// Gives null both when the path finds no object and when the object has no Text, so SetText skips
// a label the scene lacks instead of failing.
engine::Text* ItemDetails::TextAt(const char* path) const {
    engine::GameObject* object = Owner().Find(path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

void ItemDetails::SetText(const char* path, const std::string& text) const {
    if (engine::Text* label = TextAt(path))
        label->SetText(text);
}

void ItemDetails::ShowItem(std::shared_ptr<data::NPCAssetInfo> visit) {
    customer = std::move(visit);
    Owner().SetActive(true);
    // The handle is filled on the first call and reused later; the scene is searched again only
    // while it is empty.
    if (!itemAsset)
        itemAsset = Scene().FindObjectOfType<ItemAsset>();
    if (itemAsset && customer)
        itemAsset->Initialize(customer->Npc());
}

void ItemDetails::PlayDisplaySound() {
    auto* source = GetComponent<engine::AudioSource>();
    // With no displaySound set, the source keeps the clip it already has.
    if (source && displaySound)
        source->SetClip(displaySound);
    ScreenUtils::PlayEffectAudioSource(source);
}

void ItemDetails::ActivateNegotiationSheet() {
    if (!customer)
        return;
    PlayDisplaySound();
    SetPaperMoveInOn();
    const data::NPC& npc = customer->Npc();
    day::TradeManager* trade = day::TradeManager::Instance();
    SetText(WHAT, text::WindowTexts::ItemDetailsWhat(npc.Type()));
    SetText(RARITY, text::WindowTexts::ItemDetailsRarity(npc.Item()));
    SetText(CONDITIONS, text::WindowTexts::ItemDetailsConditions(npc.Item()));
    SetText(EST_VALUE, text::WindowTexts::ItemDetailsEstValue(trade ? trade->EstimatedPrice() : 0));
    // Only a buyer's InventoryId is looked up in the shop. For a seller wanted stays null, so no
    // Payed() amount is shown and the expert stamp is switched off.
    const data::InventoryItem* wanted =
        npc.isBuyer() ? rules::ShopManager::Instance()->GetInventoryItem(npc.InventoryId()) : nullptr;
    SetText(PAID, wanted && wanted->Payed() > 0 ? text::WindowTexts::ItemDetailsPaid(wanted->Payed()) : "");
    if (timbroExpert)
        timbroExpert->SetActive(wanted && wanted->EstimatedByExpert());
    if (timbroFake)
        timbroFake->SetActive(customer->PcItemFakeRecognized());
    CurrentPriceInitialize();
}

void ItemDetails::CurrentPriceInitialize() {
    day::TradeManager* trade = day::TradeManager::Instance();
    const int offer = trade && trade->TradeService() ? trade->TradeService()->Trade().Offer() : -1;
    SetCurrentPriceText(offer < 0 ? std::string("$ ???") : data::Utils::GetLocalizedStringForMoney(offer));
}

void ItemDetails::SetCurrentPriceText(const std::string& text) {
    SetText(CURRENT_PRICE, text);
}

void ItemDetails::SetPaperMoveOutOn() {
    // Both flags are written on each change, so going from in to out does not leave MoveIn and
    // MoveOut true together.
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetBool("MoveIn", false);
        animator->SetBool("MoveOut", true);
    }
}

void ItemDetails::SetPaperMoveInOn() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetBool("MoveIn", true);
        animator->SetBool("MoveOut", false);
    }
}

void ItemDetails::SetPaperMoveOff() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetBool("MoveIn", false);
        animator->SetBool("MoveOut", false);
    }
}

}  // namespace korv::screens::shop
