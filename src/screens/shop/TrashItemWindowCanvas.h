/*
 * Declares the window that confirms a removal; Initialize must run before OkButton, which relies
 * on the stored item.
 */
#pragma once

#include <string_view>

#include "data/InventoryItem.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

/// Asks before an item is thrown away; nothing is paid back.
class TrashItemWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TrashItemWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::InventoryItem& inventoryItem);
    void OkButton();

private:
    void SetTrashSound(engine::ClipRef v) { trashSound = std::move(v.clip); }

    // May stay null; OkButton then removes the item without this sound.
    engine::AudioClipPtr trashSound;
    // A copy; OkButton reads only its id.
    data::InventoryItem item;
};

}  // namespace korv::screens::shop
