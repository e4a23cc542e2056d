/*
 * Offers one handler for each help topic; three of them take an argument that narrows the topic,
 * and all share the private Open.
 */
#pragma once

#include <string>

#include "data/EmployeeType.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The help buttons of the screens: each opens an explanatory window, without sound.
class HelpButton : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "HelpButton";
    static void Describe(engine::TypeBuilder& type);

    void MainSkillHelpButton();
    void SkillHelpButton(std::string skill);
    void MyStoryHelpButton();
    void GPGMenuHelpButton();
    void EmployeeRecordHelpButton(data::EmployeeType type);
    void PCReputationLevelHelpButton();
    void NPCScanHelpButton();
    void NPCTraitHelpButton(std::string trait);

private:
    // Takes the template by name, so a handler can choose the common or the big window for the
    // length of its text.
    void Open(const char* templateName, const std::string& title, const std::string& description);
};

}  // namespace korv::screens::menus
