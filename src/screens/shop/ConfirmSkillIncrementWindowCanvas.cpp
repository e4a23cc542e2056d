/*
 * Asks for confirmation of one skill increment and passes the answer on. Initialize stores the
 * skill and a handle to the panel, then fills the window with the price for the skill's current
 * value. OK closes the window and has the panel carry out the increment, while Cancel only closes
 * it. No cash or skill value changes here.
 */
#include "screens/shop/ConfirmSkillIncrementWindowCanvas.h"

#include "engine/GameObject.h"
#include "rules/GameManager.h"
#include "rules/PCManager.h"
#include "screens/menus/GenericWindow.h"
#include "screens/shop/PCSkillsManager.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

void ConfirmSkillIncrementWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &ConfirmSkillIncrementWindowCanvas::OkButton)
        .Handler("CancelButton", &ConfirmSkillIncrementWindowCanvas::CancelButton);
}

void ConfirmSkillIncrementWindowCanvas::Initialize(data::PCSkill pcSkill, PCSkillsManager* panel) {
    skill = pcSkill;
    skillsPanel = panel;
    // The price depends on the points the skill has now, before the increment.
    const int points = rules::GameManager::Instance()->Game().Pc().GetPCSkillValue(skill);
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::TextManager::ConfirmSkillIncrementTitle(),
                              text::TextManager::ConfirmSkillIncrementDescription(
                                  skill, rules::PCManager::GetSkillIncrementPrice(points)),
                              true, false);
}

void ConfirmSkillIncrementWindowCanvas::OkButton() {
    // Destroy only marks the owner, so a second press, or OK after Cancel, can still arrive; this
    // check keeps one window from buying twice.
    if (Owner().PendingDestroy())
        return;
    Destroy(Owner());
    // The handle gives null once the panel is gone, and then nothing is bought.
    if (PCSkillsManager* panel = skillsPanel.Get())
        panel->ExecuteSkillIncrement(skill);
}

void ConfirmSkillIncrementWindowCanvas::CancelButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::shop
