/*
 * Shows one base item at a time with a condition overlay. Start fetches the item count and the
 * three images, on which both buttons rely, so it must run first. Buttons and keys lead to the
 * same two methods, which change itemId or conditionsId and then redraw. The body, its shadow and
 * the name follow the item; the overlay follows the condition alone.
 */
#include "sim/TestShopTable.h"

#include <stdexcept>
#include <string>

#include "data/Item.h"
#include "data/Log.h"
#include "data/Quality.h"
#include "engine/GameObject.h"
#include "engine/InputState.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "screens/shop/ItemAsset.h"
#include "storage/AssetBundleManager.h"
#include "storage/DataService.h"
#include "text/TextManager.h"

namespace korv::sim {

void TestShopTable::Describe(engine::TypeBuilder& type) {
    type.Property("conditionsId", &TestShopTable::conditionsId)
        .Handler("ItemButton", &TestShopTable::ItemButton)
        .Handler("ConditionsButton", &TestShopTable::ConditionsButton)
        .FindsChild(std::string(BODY_PATH))
        .FindsChild(std::string(SHADOW_PATH))
        .FindsChild(std::string(CONDITIONS_PATH))
        .FindsInScene(std::string(ITEM_NAME_PATH));
}

// Turns a missing child, or a child without an image, into an exception naming the path, so
// callers get a non-null pointer.
engine::Image* TestShopTable::ChildImage(std::string_view path) const {
    auto* child = Owner().Find(path);
    auto* image = child ? child->GetComponent<engine::Image>() : nullptr;
    if (!image)
        throw std::runtime_error("TestShopTable needs an image at " + std::string(path));
    return image;
}

void TestShopTable::Start() {
    maxItems = static_cast<int>(SimulationTool::Content().FindAllBaseItem().size());
    body = ChildImage(BODY_PATH);
    shadow = ChildImage(SHADOW_PATH);
    conditions = ChildImage(CONDITIONS_PATH);
    // Shows the overlay for the configured conditionsId at once; no item picture is set until the
    // first step.
    screens::shop::ItemAsset::SetConditionSprite(static_cast<data::Quality>(conditionsId), *conditions);
}

void TestShopTable::Update() {
    if (Input().GetKeyDown(engine::Key::PageUp))
        ItemButton(false);
    if (Input().GetKeyDown(engine::Key::PageDown))
        ItemButton(true);
    if (Input().GetKeyDown(engine::Key::Return))
        ConditionsButton();
}

void TestShopTable::ItemButton(bool moveForward) {
    // itemId starts at 0, so a first step forward gives 1 and a first step back gives -1, which
    // wraps to maxItems. With 50 items, stepping on from 50 gives 51, which wraps to 1.
    itemId += moveForward ? 1 : -1;
    if (itemId > maxItems)
        itemId = 1;
    else if (itemId <= 0)
        itemId = maxItems;
    data::Item item;
    try {
        item.SetBaseItem(SimulationTool::Content().FindBaseItem(itemId));
    } catch (const std::exception& e) {
        // The content numbers its base items from 1 without gaps; a hole keeps the last picture.
        data::Log::Warning("TestShopTable has no base item " + std::to_string(itemId) + ": " + e.what());
        // itemId has already moved, so the next press goes on past the hole.
        return;
    }
    auto* bundles = storage::AssetBundleManager::Instance();
    if (!bundles)
        throw std::runtime_error("TestShopTable: the asset bundles are not running");
    auto sprite = bundles->GetItemSprite(item.BaseItem()->SpriteName());
    body->SetSprite(sprite);
    shadow->SetSprite(sprite);
    // The label is optional: without it the pictures still change.
    if (auto* name = Scene().Find(ITEM_NAME_PATH))
        if (auto* label = name->GetComponent<engine::Text>())
            label->SetText(text::TextManager::LocalizedItemName(item));
}

void TestShopTable::ConditionsButton() {
    // The remainder keeps the id within 0 to 3: after 3 comes 4 % 4, which is 0.
    conditionsId = (conditionsId + 1) % CONDITION_COUNT;
    screens::shop::ItemAsset::SetConditionSprite(static_cast<data::Quality>(conditionsId), *conditions);
}

}  // namespace korv::sim
