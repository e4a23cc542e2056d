/*
 * Shows the four skills with their bonus and runs the purchase of a point. A press on a skill's
 * button only opens the confirmation window, which receives the skill and this panel; the purchase
 * itself happens in ExecuteSkillIncrement, where PCManager has the final say. After a purchase the
 * value labels, the level slider of the player sheet and the buttons are refreshed by hand, since
 * none of them follows the game's data by itself.
 */
#include "screens/shop/PCSkillsManager.h"

#include "data/Enum.h"
#include "data/PCSkillMethods.h"
#include "data/Utils.h"
#include "day/MainGameDirector.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "rules/GameManager.h"
#include "rules/PCManager.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "screens/shop/ConfirmSkillIncrementWindowCanvas.h"
#include "screens/shop/PCInfo.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

namespace {

// Awake and ButtonsUpdate walk this list. A further skill needs an entry here and a case in both
// lookups below, or it would land on the competence widgets through their default.
constexpr data::PCSkill SKILLS[] = {data::PCSkill::COMPETENCE, data::PCSkill::CHARISMA,
                                    data::PCSkill::INSIGHT, data::PCSkill::LUCK};

}  // namespace

void PCSkillsManager::Describe(engine::TypeBuilder& type) {
    type.Handler("ButtonPressed", &PCSkillsManager::ButtonPressed)
        .Property("skillIncrementConfirmWindowPrefab", &PCSkillsManager::skillIncrementConfirmWindowPrefab)
        .Property("competenceValue", &PCSkillsManager::competenceValue)
        .Property("charismaValue", &PCSkillsManager::charismaValue)
        .Property("insightValue", &PCSkillsManager::insightValue)
        .Property("luckValue", &PCSkillsManager::luckValue)
        .Property("competenceButton", &PCSkillsManager::competenceButton)
        .Property("charismaButton", &PCSkillsManager::charismaButton)
        .Property("insightButton", &PCSkillsManager::insightButton)
        .Property("luckButton", &PCSkillsManager::luckButton);
}

// Returns the handle and not the widget, so callers still have to test Get() for null. COMPETENCE
// has no case of its own and comes out of the default.
engine::Handle<engine::Text>& PCSkillsManager::ValueLabel(data::PCSkill skill) {
    switch (skill) {
        case data::PCSkill::CHARISMA:
            return charismaValue;
        case data::PCSkill::INSIGHT:
            return insightValue;
        case data::PCSkill::LUCK:
            return luckValue;
        default:
            return competenceValue;
    }
}

engine::Handle<engine::Button>& PCSkillsManager::Button(data::PCSkill skill) {
    switch (skill) {
        case data::PCSkill::CHARISMA:
            return charismaButton;
        case data::PCSkill::INSIGHT:
            return insightButton;
        case data::PCSkill::LUCK:
            return luckButton;
        default:
            return competenceButton;
    }
}

// Both numbers are read afresh at each call, so a text made after a purchase holds the new points.
// GameManager must exist.
std::string PCSkillsManager::SkillValueText(data::PCSkill skill) {
    const auto& game = rules::GameManager::Instance()->Game();
    return std::to_string(game.Pc().GetPCSkillValue(skill)) + " (+" +
           std::to_string(game.Shop().ReturnNPCPassiveBonus(skill)) + ")";
}

// Without a director the shop counts as closed, so the panel also works where no day is running.
bool PCSkillsManager::ShopOpen() {
    auto* director = day::MainGameDirector::Instance();
    return director && director->IsMainGame();
}

void PCSkillsManager::Awake() {
    if (!rules::GameManager::Instance())
        return;
    for (data::PCSkill skill : SKILLS)
        if (engine::Text* label = ValueLabel(skill).Get())
            label->SetText(SkillValueText(skill));
    ButtonsUpdate();
}

// Asks the rules for the state of each skill and derives both the caption and the clickable state
// from that one answer, so the two can't disagree. Without a PCManager the buttons stay as they
// are.
void PCSkillsManager::ButtonsUpdate() {
    auto* pc = rules::PCManager::Instance();
    const bool shopOpen = ShopOpen();
    for (data::PCSkill skill : SKILLS) {
        engine::Button* button = Button(skill).Get();
        if (!button || !pc)
            continue;
        const rules::SkillPurchaseState state = pc->GetSkillPurchaseState(skill, shopOpen);
        std::string label;
        // The two named states replace the price with a reason. Any other state shows the price of
        // the next point, worked out from the points the player has now, even if the button ends
        // up disabled.
        if (state == rules::SkillPurchaseState::SHOP_OPEN)
            label = text::TextManager::AvailableInStartDay();
        else if (state == rules::SkillPurchaseState::MAXIMUM_REACHED)
            label = text::TextManager::MaxPCSkillLevelReached();
        else
            label = text::TextManager::PCSkillIncrementButtonPrefix() + "  " +
                    data::Utils::GetLocalizedStringForMoney(rules::PCManager::GetSkillIncrementPrice(
                        rules::GameManager::Instance()->Game().Pc().GetPCSkillValue(skill)));
        button->SetInteractable(state == rules::SkillPurchaseState::AVAILABLE);
        if (engine::GameObject* text = button->Owner().Find("Label"))
            text->GetComponent<engine::Text>()->SetText(label);
    }
}

void PCSkillsManager::ButtonPressed(std::string skill) {
    // Guards only against a second call while the window is being opened; the flag is cleared
    // before this method returns.
    if (buttonPressed)
        return;
    buttonPressed = true;
    if (auto* window = ScreenUtils::OpenWindowWith<ConfirmSkillIncrementWindowCanvas>(
            GetEngine(), skillIncrementConfirmWindowPrefab))
        window->Initialize(data::PCSkillMethods::getPCSkillFromDescription(skill), this);
    buttonPressed = false;
}

// The state of the shop is read again here, because it may differ from what it was when the button
// was drawn.
void PCSkillsManager::ExecuteSkillIncrement(data::PCSkill skill) {
    const rules::SkillPurchase purchase =
        rules::PCManager::Instance()->ExecuteSkillIncrement(skill, ShopOpen());
    // A refused purchase opens no window; redrawing the buttons brings them in line with the state
    // that caused the refusal.
    if (!purchase.bought) {
        ButtonsUpdate();
        return;
    }
    std::string tag(data::EnumName(skill));
    // Goes by tag through the whole scene instead of using ValueLabel, so labels outside this
    // panel that carry the skill's enum name are updated too.
    for (engine::GameObject* object : Scene().FindObjectsWithTag(tag))
        if (auto* label = object->GetComponent<engine::Text>())
            label->SetText(SkillValueText(skill));
    // A purchase can raise the level, as levelUp reports, so the sheet's level slider is redrawn;
    // its reputation slider is left alone.
    if (engine::GameObject* sheet = Scene().Find(PLAYER_SHEET_POSITION))
        if (auto* info = sheet->GetComponentInChildren<PCInfo>())
            info->SetCurrentLevelSlider();
    // Has to follow the purchase: the next price depends on the new value, and the skill may just
    // have reached its maximum.
    ButtonsUpdate();
    if (auto* window = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
            GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW))
        window->PrintOnWindow(
            text::TextManager::CongratsTitle(),
            text::TextManager::SkillIncrementSuccess(data::PCSkillMethods::getLocalizedDescription(skill)),
            true, purchase.levelUp);
}

}  // namespace korv::screens::shop
