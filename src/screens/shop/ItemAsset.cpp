/*
 * Shows what the customer puts on the counter and offers static helpers for item overlays and
 * rays. Initialize copies the item, picks an item or money sprite, sets the condition overlay and
 * starts the show animation. The sprites come from AssetBundleManager, and without it the pictures
 * stay hidden.
 */
#include "screens/shop/ItemAsset.h"

#include <array>

#include "data/RarityMethods.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "storage/AssetBundleManager.h"

namespace korv::screens::shop {

namespace {

// Must stay in ascending order, because GetMoneySpriteName takes the first limit that is not below
// the price.
constexpr std::array<int, 9> MONEY_LIMITS{
    ItemAsset::MONEY_SPRITE_TIER1_LIMIT, ItemAsset::MONEY_SPRITE_TIER2_LIMIT,
    ItemAsset::MONEY_SPRITE_TIER3_LIMIT, ItemAsset::MONEY_SPRITE_TIER4_LIMIT,
    ItemAsset::MONEY_SPRITE_TIER5_LIMIT, ItemAsset::MONEY_SPRITE_TIER6_LIMIT,
    ItemAsset::MONEY_SPRITE_TIER7_LIMIT, ItemAsset::MONEY_SPRITE_TIER8_LIMIT,
    ItemAsset::MONEY_SPRITE_TIER9_LIMIT};

engine::Image* ImageAt(const engine::GameObject& owner, std::string_view path) {
    engine::GameObject* object = owner.Find(path);
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void ItemAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("Reset", &ItemAsset::Reset).Handler("ShowItem", &ItemAsset::ShowItem);
}

void ItemAsset::Initialize(const data::NPC& customer) {
    item = customer.Item();
    inventoryId = customer.InventoryId();
    engine::SpritePtr picture;
    auto* bundles = storage::AssetBundleManager::Instance();
    // A seller without a base item, or without the bundles, leaves the picture null, and
    // SetPicture then hides it.
    if (customer.isSeller() && item.BaseItem() && bundles)
        picture = bundles->GetItemSprite(item.BaseItem()->SpriteName());
    else if (customer.isBuyer())
        picture = GetMoneySprite(customer.FinalPrice());
    SetPicture(picture);
    // A buyer's money has no condition; VERY_GOOD has no overlay sprite, so it makes the layer
    // transparent.
    if (engine::Image* overlay = ImageAt(Owner(), "Body/ConditionsLayer"))
        SetConditionSprite(customer.isSeller() ? item.Quality() : data::Quality::VERY_GOOD, *overlay);
    ShowItem();
}

void ItemAsset::SetPicture(const engine::SpritePtr& sprite) {
    // The shadow uses the same sprite as the body, so both change and hide together.
    for (const char* path : {"Body", "ShadowMask/Shadow"})
        if (engine::Image* image = ImageAt(Owner(), path)) {
            image->SetSprite(sprite);
            image->Owner().SetActive(sprite != nullptr);
        }
}

void ItemAsset::Reset() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        // The two flags are always written as opposites, here and in ShowItem, so the animator
        // does not see both set by these methods.
        animator->SetBool("show", false);
        animator->SetBool("reset", true);
    }
}

void ItemAsset::ShowItem() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetBool("show", true);
        animator->SetBool("reset", false);
    }
}

std::string ItemAsset::GetMoneySpriteName(int price) {
    // The limits are inclusive: 500 gives tier 1, 501 gives tier 2, and 1,000,001 passes all nine
    // limits and leaves the loop with tier 10.
    int tier = 1;
    for (int limit : MONEY_LIMITS) {
        if (price <= limit)
            return MONEY_TIER_SPRITE_NAME + std::to_string(tier);
        ++tier;
    }
    return MONEY_TIER_SPRITE_NAME + std::to_string(tier);
}

engine::SpritePtr ItemAsset::GetMoneySprite(int price) {
    auto* bundles = storage::AssetBundleManager::Instance();
    return bundles ? bundles->GetMoneySprite(GetMoneySpriteName(price)) : nullptr;
}

std::string ItemAsset::GetConditionSpriteName(data::Quality quality) {
    switch (quality) {
        case data::Quality::TERRIBLE:
            return "terrible";
        case data::Quality::BAD:
            return "bad";
        case data::Quality::GOOD:
            return "good";
        default:
            // The empty name means no overlay, and GetConditionSprite turns it into null without
            // asking the bundles.
            return {};
    }
}

engine::SpritePtr ItemAsset::GetConditionSprite(data::Quality quality) {
    const std::string name = GetConditionSpriteName(quality);
    auto* bundles = storage::AssetBundleManager::Instance();
    return name.empty() || !bundles ? nullptr : bundles->GetConditionLayerSprite(name);
}

void ItemAsset::SetConditionSprite(data::Quality quality, engine::Image& image) {
    if (engine::SpritePtr sprite = GetConditionSprite(quality)) {
        image.SetSprite(std::move(sprite));
        image.SetColor(DEFAULT_CONDITION_COLOR);
    } else {
        // Needed when an image is reused: its former sprite stays set, and only the zero alpha
        // hides it.
        image.SetColor(DEFAULT_CONDITION_INVISIBLE);
    }
}

void ItemAsset::SetItemRays(data::Rarity rarity, engine::GameObject& rays) {
    // Returns before touching colour or animator, so rays used earlier for another rarity keep
    // that look.
    if (rarity == data::Rarity::COMMON)
        return;
    if (auto* image = rays.GetComponent<engine::Image>()) {
        const data::Color c = data::RarityMethods::getColor(rarity);
        image->SetColor({c.r, c.g, c.b, c.a});
    }
    if (auto* animator = rays.GetComponent<engine::Animator>())
        animator->SetEnabled(data::RarityMethods::GetRaysAnimationToBeActivated(rarity));
}

}  // namespace korv::screens::shop
