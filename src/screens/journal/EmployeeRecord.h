#pragma once

#include <string>
#include <string_view>

#include "data/Employee.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Image.h"
#include "screens/journal/TaskElements.h"

namespace korv::screens::journal {

/// An employee's page in the notebook: who, what, for how much, the task at hand, and the button
/// that fires the employee (only at the start of a day) or stops the task (at any time).
class EmployeeRecord final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EmployeeRecord";
    static constexpr const char* BUTTON_PATH = "EmployeeButton";
    static constexpr const char* BUTTON_LABEL_PATH = "EmployeeButton/Label";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::Employee& employee);
    void EmployeeButton();
    void HelpButton();
    /// After the task was stopped: the task area goes, the button fires again, at the start of a day.
    void TaskStopped();
    const data::Employee& Employee() const { return employee; }

private:
    void SetText(const char* path, const std::string& text);
    void SetButton(const std::string& label, bool interactable);
    void SetExpStarSprite(engine::SpriteRef v) { expStarSprite = std::move(v.sprite); }
    void SetEstimateIcon(engine::SpriteRef v) { icons.estimate = std::move(v.sprite); }
    void SetRepairIcon(engine::SpriteRef v) { icons.repair = std::move(v.sprite); }
    void SetForgeIcon(engine::SpriteRef v) { icons.forge = std::move(v.sprite); }

    data::Employee employee;
    std::string EmployeeFireWindowPrefab, EmployeeStopTaskWindowPrefab;
    engine::SpritePtr expStarSprite;
    TaskElements::Icons icons;
    bool buttonPressed = false;
};

}  // namespace korv::screens::journal
