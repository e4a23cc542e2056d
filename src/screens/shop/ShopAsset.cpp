/*
 * Draws the rented shop for its district and keeps the shelf pictures in step with the list of
 * sprite names that ShopManager holds. Start registers this object as the manager's scene and then
 * SetSprite does a full draw: background, name, table, item board, shelves and items. After that,
 * AddSprite and RemoveSprite patch single places, while UpdateItemsInShop has the list chosen
 * again and redraws it. The manager's list and the shelf places are matched by index, so a change
 * to one has to be made to the other at the same position.
 */
#include "screens/shop/ShopAsset.h"

#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "storage/AssetBundleManager.h"
#include "text/JournalKeys.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

namespace {

rules::ShopManager* Shop() {
    return rules::ShopManager::Instance();
}

storage::AssetBundleManager* Bundles() {
    return storage::AssetBundleManager::Instance();
}

// A null sprite hides the place, which is how a shelf place is emptied. The check reads the sprite
// back from the image because the parameter has already been moved from.
void Show(engine::Image& place, engine::SpritePtr sprite) {
    place.SetSprite(std::move(sprite));
    place.Owner().SetActive(place.GetSprite() != nullptr);
}

// A picture replaces the panel colour that stands in while its bundle lacks it.
void ShowPicture(engine::Image& image, engine::SpritePtr sprite) {
    if (!sprite)
        return;
    image.SetSprite(std::move(sprite));
    image.SetColor({1, 1, 1, 1});
}

}  // namespace

void ShopAsset::Describe(engine::TypeBuilder& type) {
    // Handlers and properties are registered under these strings, so renaming a C++ method is
    // harmless as long as its string stays the same.
    type.Handler("SetSprite", &ShopAsset::SetSprite)
        .Handler("UpdateItemsInShop", &ShopAsset::UpdateItemsInShop)
        .Handler("ShowCartelloBackgroud", &ShopAsset::ShowCartelloBackgroud)
        .Handler("HideCartelloBackgroud", &ShopAsset::HideCartelloBackgroud)
        .Handler("AnimationDone", &ShopAsset::AnimationDone)
        .Property("suburbShelves", &ShopAsset::suburbShelves)
        .Property("commercialShelves", &ShopAsset::commercialShelves)
        .Property("downtownShelves", &ShopAsset::downtownShelves)
        .Property("mainstreetShelves", &ShopAsset::mainstreetShelves)
        .Property("lavagna", &ShopAsset::SetLavagna)
        .Property("monitor", &ShopAsset::SetMonitor)
        .Property("cartelloBackground", &ShopAsset::cartelloBackground)
        .FindsChild(SHOP_NAME_PATH);
}

// Takes back the pointer given in Start, so the manager does not keep one to a destroyed scene.
ShopAsset::~ShopAsset() {
    if (Shop())
        Shop()->SetScene(nullptr);
}

void ShopAsset::Start() {
    if (Shop())
        Shop()->SetScene(this);
    SetSprite();
}

// A game with no shop chosen yet is treated as the suburb, so drawing still has a valid district.
data::Position ShopAsset::District() const {
    const auto& baseShop = rules::GameManager::Instance()->Game().Shop().BaseShop();
    return baseShop ? baseShop->Position() : data::Position::SUBURB;
}

// Does nothing until both managers exist. With no base shop, the background and name are left as
// they are and the remaining steps draw the suburb.
void ShopAsset::SetSprite() {
    if (!Shop() || !rules::GameManager::Instance())
        return;
    const data::Position district = District();
    // Has to come before RecallItems at the end, which reads the list that the manager holds for
    // the chosen items.
    Shop()->RenderItemsInShop(district);
    const auto& baseShop = rules::GameManager::Instance()->Game().Shop().BaseShop();
    if (engine::GameObject* background = Owner().Find("Background"))
        if (auto* image = background->GetComponent<engine::Image>(); image && baseShop && Bundles())
            ShowPicture(*image, Bundles()->GetShopSprite(baseShop->SpriteName()));
    if (baseShop)
        RenderShopName(*baseShop);
    RenderTable(district);
    RenderItemDetails(district);
    RenderShelves(district);
    RecallItems(district);
}

// Redraws only the items. Table, board, name and the visible shelf group stay as SetSprite left
// them.
void ShopAsset::UpdateItemsInShop() {
    if (!Shop())
        return;
    Shop()->RenderItemsInShop(District());
    RecallItems(District());
}

void ShopAsset::RenderTable(data::Position district) {
    const char* name = nullptr;
    switch (district) {
        case data::Position::SUBURB:
            name = "suburb_table";
            break;
        case data::Position::COMMERCIAL_DISTRICT:
            name = "commercial_table";
            break;
        case data::Position::DOWNTOWN:
            name = "downtown_table";
            break;
        case data::Position::MAIN_STREET:
            name = "mainstreet_table";
            break;
        // An undefined district throws before the scene is searched, so it is noticed even where
        // there is no table object.
        default:
            throw std::invalid_argument("Unknown shopPosition for RenderTable!");
    }
    if (engine::GameObject* table = Scene().Find("ShopTable"))
        if (auto* image = table->GetComponent<engine::Image>(); image && Bundles())
            ShowPicture(*image, Bundles()->GetShopSprite(name));
}

void ShopAsset::RenderItemDetails(data::Position district) {
    if (!data::EnumIsDefined<data::Position>(static_cast<int>(district)))
        throw std::invalid_argument("Unknown shopPosition for RenderItemDetails!");
    engine::GameObject* details = Scene().Find("ItemDetails");
    if (!details)
        return;
    // The suburb gets the lavagna picture and the other three districts share the monitor. Unlike
    // ShowPicture, this assigns the sprite even when it is null.
    if (auto* image = details->GetComponentInChildren<engine::Image>(true))
        image->SetSprite(district == data::Position::SUBURB ? lavagna : monitor);
}

// The name comes from a text key built from the shop's id: id 3 gives the prefix followed by "3".
// Each shop therefore needs its own text entry under that key.
void ShopAsset::RenderShopName(const data::BaseShop& baseShop) {
    if (engine::GameObject* name = Owner().Find(SHOP_NAME_PATH))
        if (auto* label = name->GetComponent<engine::Text>())
            label->SetText(text::TextManager::GetLocalizedTextByKey(
                std::string(text::JournalKeys::SHOP_NAME_PREFIX) + std::to_string(baseShop.Id())));
}

// Visits all four groups so that the previous district's shelves are switched off as well as the
// new one's switched on.
void ShopAsset::RenderShelves(data::Position district) {
    for (data::Position each : {data::Position::SUBURB, data::Position::COMMERCIAL_DISTRICT,
                                data::Position::DOWNTOWN, data::Position::MAIN_STREET})
        if (engine::GameObject* group = ShelfGroup(each))
            group->SetActive(each == district);
}

// Empties the places of every district first, then fills those of the given one, so no picture
// survives from an earlier list or district.
void ShopAsset::RecallItems(data::Position district) {
    for (data::Position each : {data::Position::SUBURB, data::Position::COMMERCIAL_DISTRICT,
                                data::Position::DOWNTOWN, data::Position::MAIN_STREET})
        for (engine::Image* place : GetItemsToShowFromPosition(each))
            Show(*place, nullptr);
    const auto places = GetItemsToShowFromPosition(district);
    const auto& shown = Shop()->ItemsInShop();
    // Stops at the shorter of places and names. An empty name leaves its place hidden without
    // shifting the others: with names "a", "", "b", places 0 and 2 are filled and 1 stays hidden.
    for (std::size_t k = 0; k < places.size() && k < shown.size(); ++k)
        if (!shown[k].empty() && Bundles())
            Show(*places[k], Bundles()->GetItemSprite(shown[k]));
}

void ShopAsset::AddSprite(const data::Item& item) {
    if (!Shop() || !item.BaseItem())
        return;
    auto& shown = Shop()->ItemsInShop();
    const auto places = GetItemsToShowFromPosition(District());
    // An empty name marks a free place. The name is stored in the manager's own list, so the place
    // counts as taken even when the bundle has no picture and the image stays hidden.
    for (std::size_t k = 0; k < places.size() && k < shown.size(); ++k)
        if (shown[k].empty()) {
            shown[k] = item.BaseItem()->SpriteName();
            Show(*places[k], Bundles() ? Bundles()->GetItemSprite(shown[k]) : nullptr);
            return;
        }
}

void ShopAsset::RemoveSprite(const data::Item& item) {
    if (!Shop() || !item.BaseItem())
        return;
    auto& shown = Shop()->ItemsInShop();
    const auto places = GetItemsToShowFromPosition(District());
    // Items are matched by picture name, so of two items with the same picture the first place is
    // cleared, whichever item left. The gap is not closed up; the next AddSprite can fill it.
    for (std::size_t k = 0; k < places.size() && k < shown.size(); ++k)
        if (shown[k] == item.BaseItem()->SpriteName()) {
            shown[k].clear();
            Show(*places[k], nullptr);
            return;
        }
}

// Children without an Image are skipped and take no index, so the position in this vector, not the
// child number, is what matches the manager's list.
std::vector<engine::Image*> ShopAsset::GetItemsToShowFromPosition(data::Position district) const {
    std::vector<engine::Image*> places;
    if (engine::GameObject* group = ShelfGroup(district))
        for (const auto& child : group->Children())
            if (auto* image = child->GetComponent<engine::Image>())
                places.push_back(image);
    return places;
}

engine::GameObject* ShopAsset::ShelfGroup(data::Position district) const {
    switch (district) {
        case data::Position::SUBURB:
            return suburbShelves.Get();
        case data::Position::COMMERCIAL_DISTRICT:
            return commercialShelves.Get();
        case data::Position::DOWNTOWN:
            return downtownShelves.Get();
        case data::Position::MAIN_STREET:
            return mainstreetShelves.Get();
        default:
            return nullptr;
    }
}

void ShopAsset::ShowCartelloBackgroud() {
    if (engine::GameObject* sign = cartelloBackground.Get())
        sign->SetActive(true);
}

void ShopAsset::HideCartelloBackgroud() {
    if (engine::GameObject* sign = cartelloBackground.Get())
        sign->SetActive(false);
}

// Clears the flag when the animation reports its end, so that "zoomOut" does not stay set.
void ShopAsset::AnimationDone() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool("zoomOut", false);
}

}  // namespace korv::screens::shop
