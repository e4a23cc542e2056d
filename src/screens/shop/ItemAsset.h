#pragma once

#include <string>
#include <string_view>

#include "data/Item.h"
#include "data/NPC.h"
#include "data/Quality.h"
#include "data/Rarity.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Sprite.h"

namespace korv::engine {
class GameObject;
class Image;
}  // namespace korv::engine

namespace korv::screens::shop {

/// The picture on the counter: the item a seller brings, or the money a buyer offers. Its
/// overlay and rays operations are shared by every screen that shows an item.
class ItemAsset final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ItemAsset";
    static constexpr int MONEY_SPRITE_TIER1_LIMIT = 500;
    static constexpr int MONEY_SPRITE_TIER2_LIMIT = 1'000;
    static constexpr int MONEY_SPRITE_TIER3_LIMIT = 3'000;
    static constexpr int MONEY_SPRITE_TIER4_LIMIT = 6'000;
    static constexpr int MONEY_SPRITE_TIER5_LIMIT = 15'000;
    static constexpr int MONEY_SPRITE_TIER6_LIMIT = 40'000;
    static constexpr int MONEY_SPRITE_TIER7_LIMIT = 100'000;
    static constexpr int MONEY_SPRITE_TIER8_LIMIT = 300'000;
    static constexpr int MONEY_SPRITE_TIER9_LIMIT = 1'000'000;
    static constexpr const char* MONEY_TIER_SPRITE_NAME = "MoneyTier";
    static inline const engine::Color DEFAULT_CONDITION_COLOR = engine::Color::FromBytes(88, 62, 29, 200);
    static inline const engine::Color DEFAULT_CONDITION_INVISIBLE = engine::Color::FromBytes(88, 62, 29, 0);
    static void Describe(engine::TypeBuilder& type);

    const data::Item& Item() const { return item; }
    const std::string& InventoryId() const { return inventoryId; }

    /// The customer's item or money on the counter, then shown.
    void Initialize(const data::NPC& customer);
    void Reset();
    void ShowItem();

    /// "MoneyTier1" up to 500 ... "MoneyTier9" up to 1,000,000, "MoneyTier10" above.
    static std::string GetMoneySpriteName(int price);
    static engine::SpritePtr GetMoneySprite(int price);
    /// "terrible", "bad" or "good"; VERY_GOOD has no overlay.
    static engine::SpritePtr GetConditionSprite(data::Quality quality);
    static std::string GetConditionSpriteName(data::Quality quality);
    /// With a picture the overlay shows it; without, it turns transparent and keeps its picture.
    static void SetConditionSprite(data::Quality quality, engine::Image& image);
    /// Tints the rays with the rarity's colour and plays them when the rarity has rays; COMMON
    /// changes nothing.
    static void SetItemRays(data::Rarity rarity, engine::GameObject& rays);

private:
    void SetPicture(const engine::SpritePtr& sprite);

    data::Item item;
    std::string inventoryId;
};

}  // namespace korv::screens::shop
