#pragma once

#include <string_view>
#include <vector>

#include "data/BaseShop.h"
#include "data/Position.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "rules/ShopManager.h"

namespace korv::screens::shop {

/// The rented shop on screen: its picture, the district's trade table and item board, and the
/// district's shelves showing some of the inventory, patched as items come and go.
class ShopAsset final : public engine::Component, public rules::ShopScene {
public:
    static constexpr std::string_view TYPE_NAME = "ShopAsset";
    /// The text on the sign's plate: the rented shop's name.
    static constexpr const char* SHOP_NAME_PATH = "Sign/ShopName";
    static void Describe(engine::TypeBuilder& type);

    ~ShopAsset() override;

    /// Draws the whole shop for the current shop's district.
    void SetSprite();
    /// Chooses the displayed items again and redraws the shelves.
    void UpdateItemsInShop();
    /// Into the first free place of the district's shelves; full shelves change nothing.
    void AddSprite(const data::Item& item) override;
    /// Out of the first place showing the item's picture; an item not shown changes nothing.
    void RemoveSprite(const data::Item& item) override;
    void ShowCartelloBackgroud();
    void HideCartelloBackgroud();
    void AnimationDone();

    void RenderTable(data::Position district);
    void RenderItemDetails(data::Position district);
    void RenderShopName(const data::BaseShop& baseShop);
    void RenderShelves(data::Position district);
    void RecallItems(data::Position district);
    /// The shelf places of the district, in child order; none for an unknown district.
    std::vector<engine::Image*> GetItemsToShowFromPosition(data::Position district) const;

protected:
    void Start() override;

private:
    data::Position District() const;
    engine::GameObject* ShelfGroup(data::Position district) const;
    void SetLavagna(engine::SpriteRef v) { lavagna = std::move(v.sprite); }
    void SetMonitor(engine::SpriteRef v) { monitor = std::move(v.sprite); }

    engine::Handle<engine::GameObject> suburbShelves;
    engine::Handle<engine::GameObject> commercialShelves;
    engine::Handle<engine::GameObject> downtownShelves;
    engine::Handle<engine::GameObject> mainstreetShelves;
    engine::SpritePtr lavagna;
    engine::SpritePtr monitor;
    engine::Handle<engine::GameObject> cartelloBackground;
};

}  // namespace korv::screens::shop
