#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "sim/SimulationTool.h"

namespace korv::sim {

/// A viewer on the chamber's table: two buttons step through the item pictures and through the
/// condition overlays.
class TestShopTable : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TestShopTable";
    static void Describe(engine::TypeBuilder& type);

    static constexpr std::string_view BODY_PATH = "ItemAsset/Body";
    static constexpr std::string_view SHADOW_PATH = "ItemAsset/ShadowMask/Shadow";
    static constexpr std::string_view CONDITIONS_PATH = "ItemAsset/Body/ConditionsLayer";
    static constexpr std::string_view ITEM_NAME_PATH = "ItemName/Text";
    static constexpr int CONDITION_COUNT = 4;

    /// The next item (or the previous one), wrapping around at both ends.
    void ItemButton(bool moveForward);
    /// The next condition overlay, from VERY_GOOD back to TERRIBLE.
    void ConditionsButton();

    int maxItems = 0;
    int itemId = 0;
    int conditionsId = 0;
    engine::Handle<engine::Image> body;
    engine::Handle<engine::Image> shadow;
    engine::Handle<engine::Image> conditions;

protected:
    void Start() override;
    /// The keyboard's way to the buttons: Page Up and Page Down step the items, Return the overlays.
    void Update() override;

private:
    engine::Image* ChildImage(std::string_view path) const;
};

}  // namespace korv::sim
