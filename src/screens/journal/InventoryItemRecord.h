#pragma once

#include <string>
#include <string_view>

#include "data/EmployeeType.h"
#include "data/InventoryItem.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/journal/TaskElements.h"

namespace korv::screens::journal {

/// An item's page in the notebook: its picture and figures, its task, and the buttons that give
/// it to an expert, a restorer or a forger, throw it away, or lock it off the shelves.
class InventoryItemRecord final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "InventoryItemRecord";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::InventoryItem& item);
    /// Each task button passes its type's exact name.
    void TaskButton(std::string employeeType);
    void TrashItemButton();
    void LockItemButton();
    void DeactivateButtons();

    int EstimateCost() const { return estimateCost; }
    int RestoreCost() const { return restoreCost; }
    /// The price a task window asks for the type: 0 for a forger, who is paid when the copy is done.
    int TaskCost(data::EmployeeType type) const;

private:
    data::InventoryItem* Item() const;
    void SetTaskButtons(const data::InventoryItem& item);
    void SetLockPicture(bool locked);
    static void SetText(const engine::Handle<engine::Text>& label, const std::string& text);
    void SetLockedItemSprite(engine::SpriteRef v) { lockedItemSprite = std::move(v.sprite); }
    void SetUnlockedItemSprite(engine::SpriteRef v) { unlockedItemSprite = std::move(v.sprite); }
    void SetRepairIcon(engine::SpriteRef v) { icons.repair = std::move(v.sprite); }
    void SetEstimateIcon(engine::SpriteRef v) { icons.estimate = std::move(v.sprite); }
    void SetForgeIcon(engine::SpriteRef v) { icons.forge = std::move(v.sprite); }
    void SetLockUnlockSound(engine::ClipRef v) { lockUnlockSound = std::move(v.clip); }

    std::string taskWindowPrefab, trashItemWindowPrefab;
    engine::SpritePtr lockedItemSprite, unlockedItemSprite;
    engine::Handle<engine::Image> lockButtonImage;
    engine::Handle<engine::Image> itemImage, conditionsLayer;
    engine::Handle<engine::Text> description, conditions, rarity, estimatedPriceValue, paidValue;
    engine::Handle<engine::GameObject> timbroFake, timbroExpert;
    engine::Handle<engine::Button> repairButton, estimateButton, forgeButton, trashItemButton;
    TaskElements::Icons icons;
    engine::AudioClipPtr lockUnlockSound;
    std::string inventoryItemId;
    int estimateCost = 0;
    int restoreCost = 0;
    bool buttonPressed = false;
};

}  // namespace korv::screens::journal
