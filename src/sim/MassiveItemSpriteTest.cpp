/*
 * Walks the base items of the content database, asks the asset bundles for each sprite by name,
 * logs one error per sprite not found and closes with the error count. A missing sprite does not
 * end the run; a missing bundle manager does, by an exception thrown before the content is read.
 */
#include "sim/MassiveItemSpriteTest.h"

#include <stdexcept>
#include <string>

#include "data/Item.h"
#include "data/Log.h"
#include "storage/AssetBundleManager.h"
#include "storage/DataService.h"
#include "text/TextManager.h"

namespace korv::sim {

void MassiveItemSpriteTest::Describe(engine::TypeBuilder& type) {
    DescribeGo<MassiveItemSpriteTest>(type);
}

void MassiveItemSpriteTest::Simulate() {
    auto* bundles = storage::AssetBundleManager::Instance();
    if (!bundles)
        throw std::runtime_error(
            "The asset bundles are not running: AssetBundleManager is missing from the scene");
    const auto baseItems = Content().FindAllBaseItem();
    Report("Total base item are: " + std::to_string(baseItems.size()));
    int errors = 0;
    for (const auto& baseItem : baseItems) {
        if (bundles->GetItemSprite(baseItem.SpriteName()))
            continue;
        // The item wrapper is built only after a failed lookup, because LocalizedItemName is
        // called with an item rather than a base item.
        data::Item item;
        item.SetBaseItem(baseItem);
        data::Log::Error("Sprite name " + baseItem.SpriteName() + " not found for base item " +
                         text::TextManager::LocalizedItemName(item));
        ++errors;
    }
    Report("ItemSpriteTest ended with " + std::to_string(errors) + " error(s)");
}

}  // namespace korv::sim
