/*
 * Declares the confirmation window, which remembers one skill and the panel to call back between
 * Initialize and the button press.
 */
#pragma once

#include <string_view>

#include "data/PCSkill.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::shop {

class PCSkillsManager;

/// Asks before a skill point is bought; only its OK buys.
class ConfirmSkillIncrementWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ConfirmSkillIncrementWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    // Must run before OkButton can buy: until then the panel handle is empty and OK merely closes
    // the window.
    void Initialize(data::PCSkill pcSkill, PCSkillsManager* panel);
    void OkButton();
    void CancelButton();

private:
    data::PCSkill skill = data::PCSkill::COMPETENCE;
    engine::Handle<PCSkillsManager> skillsPanel;
};

}  // namespace korv::screens::shop
