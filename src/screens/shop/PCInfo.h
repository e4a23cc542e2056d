/*
 * Declares the player sheet component, whose two public setters let other screens redraw one
 * slider without running Awake again.
 */
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace korv::screens::shop {

/// The player sheet: the nickname, the level with its fame-point progress, and the reputation.
class PCInfo final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "PCInfo";
    // These three paths start at a slider's own object, not at the sheet.
    static constexpr const char* FILL_TEXT_PATH = "FillMask/FillArea/Text";
    static constexpr const char* FILL_PATH = "FillMask/FillArea/Fill";
    static constexpr const char* BACKGROUND_PATH = "Background";
    static void Describe(engine::TypeBuilder& type);

    // Both setters need a live GameManager; a missing slider makes them return without effect.
    void SetCurrentLevelSlider();
    void SetCurrentReputationSlider();

protected:
    void Awake() override;

private:
    engine::Handle<engine::Text> pcName;
    engine::Handle<engine::Slider> currentLevelObject;
    engine::Handle<engine::Text> nextLevelObject;
    engine::Handle<engine::Slider> reputationSliderObject;
};

}  // namespace korv::screens::shop
