/*
 * Opens a message window with an explanatory title and text for each help button. The handlers
 * differ only in the template and the texts they choose, and each ends in Open, which creates the
 * window and prints into it. Those with an argument use it to pick the texts. The component keeps
 * no state, so the handlers depend on no order of calls.
 */
#include "screens/menus/HelpButton.h"

#include "data/Enum.h"
#include "data/NPCSkillMethods.h"
#include "data/PCSkillMethods.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "storage/AssetBundleManager.h"
#include "text/JournalTexts.h"
#include "text/TextManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using storage::AssetBundleManager;
using text::WindowTexts;

void HelpButton::Describe(engine::TypeBuilder& type) {
    // The employee handler is registered with a parser because it takes an enum; the skill and
    // trait handlers receive plain text and resolve it themselves.
    type.Handler("MainSkillHelpButton", &HelpButton::MainSkillHelpButton)
        .Handler("SkillHelpButton", &HelpButton::SkillHelpButton)
        .Handler("MyStoryHelpButton", &HelpButton::MyStoryHelpButton)
        .Handler("GPGMenuHelpButton", &HelpButton::GPGMenuHelpButton)
        .EnumHandler("EmployeeRecordHelpButton", &HelpButton::EmployeeRecordHelpButton,
                     &data::EnumParse<data::EmployeeType>)
        .Handler("PCReputationLevelHelpButton", &HelpButton::PCReputationLevelHelpButton)
        .Handler("NPCScanHelpButton", &HelpButton::NPCScanHelpButton)
        .Handler("NPCTraitHelpButton", &HelpButton::NPCTraitHelpButton);
}

// The template must carry a GenericWindow, or nothing is printed. The first false keeps the window
// silent, the second keeps its OK from opening the level-up window.
void HelpButton::Open(const char* templateName, const std::string& title, const std::string& description) {
    if (auto* window = ScreenUtils::OpenWindowWith<GenericWindow>(GetEngine(), templateName))
        window->PrintOnWindow(title, description, false, false);
}

void HelpButton::MainSkillHelpButton() {
    Open(AssetBundleManager::GENERIC_WINDOW, WindowTexts::PCSkillsHelpTitle(),
         WindowTexts::PCSkillsDescription());
}

void HelpButton::SkillHelpButton(std::string skill) {
    // Resolved once, so that title and description speak of the same skill.
    auto parsed = data::PCSkillMethods::getPCSkillFromDescription(skill);
    Open(AssetBundleManager::GENERIC_WINDOW, WindowTexts::PCSingleSkillTitle(parsed),
         WindowTexts::PCSingleSkillDescription(parsed));
}

void HelpButton::MyStoryHelpButton() {
    Open(AssetBundleManager::GENERIC_WINDOW, WindowTexts::MyStoryHelpTitle(),
         WindowTexts::MyStoryHelpDescription());
}

void HelpButton::GPGMenuHelpButton() {
    Open(AssetBundleManager::GENERIC_BIG_WINDOW, WindowTexts::GPGMenuHelpTitle(),
         WindowTexts::GPGMenuHelpDescription());
}

void HelpButton::EmployeeRecordHelpButton(data::EmployeeType type) {
    // The name serves as a title here, hence the capital first letter.
    Open(AssetBundleManager::GENERIC_BIG_WINDOW,
         text::TextManager::ToUpperCaseFirstLetter(text::JournalTexts::GetEmployeeName(type)),
         text::JournalTexts::GetJobDescription(type));
}

void HelpButton::PCReputationLevelHelpButton() {
    Open(AssetBundleManager::GENERIC_BIG_WINDOW, WindowTexts::PCLevRepHelpTitle(),
         WindowTexts::PCLevRepHelpDescription());
}

void HelpButton::NPCScanHelpButton() {
    Open(AssetBundleManager::GENERIC_WINDOW, WindowTexts::ScanNPCHelpTitle(),
         WindowTexts::ScanNPCHelpDescription());
}

void HelpButton::NPCTraitHelpButton(std::string trait) {
    auto parsed = data::NPCSkillMethods::getNPCSkill(trait);
    Open(AssetBundleManager::GENERIC_WINDOW, WindowTexts::NPCDetailSingleTitle(parsed),
         WindowTexts::NPCDetailSingleDescription(parsed));
}

}  // namespace korv::screens::menus
