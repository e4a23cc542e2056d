#pragma once

#include <string>
#include <string_view>

#include "data/PCSkill.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace korv::screens::shop {

/// The skills panel beside the player sheet: each skill with its employees' bonus, and a button
/// per skill that buys the next point before the shop opens.
class PCSkillsManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "PCSkillsManager";
    static constexpr const char* PLAYER_SHEET_POSITION = "ElementPosition1";
    static void Describe(engine::TypeBuilder& type);

    void ButtonsUpdate();
    /// The skill's lower-case name, as the buttons pass it.
    void ButtonPressed(std::string skill);
    /// Buys the point through the rules' check, then shows the new value and level.
    void ExecuteSkillIncrement(data::PCSkill skill);
    /// "3 (+1)": the stored points and the employees' bonus.
    static std::string SkillValueText(data::PCSkill skill);

protected:
    void Awake() override;

private:
    engine::Handle<engine::Text>& ValueLabel(data::PCSkill skill);
    engine::Handle<engine::Button>& Button(data::PCSkill skill);
    static bool ShopOpen();

    std::string skillIncrementConfirmWindowPrefab;
    engine::Handle<engine::Text> competenceValue, charismaValue, insightValue, luckValue;
    engine::Handle<engine::Button> competenceButton, charismaButton, insightButton, luckButton;
    bool buttonPressed = false;
};

}  // namespace korv::screens::shop
