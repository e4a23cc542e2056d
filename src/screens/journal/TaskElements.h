#pragma once

#include "data/Employee.h"
#include "data/EmployeeTask.h"
#include "data/Item.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace korv::screens::journal {

/// The task area that the employee and item rows share ("TaskElements"): the task's picture and
/// a slider of the days worked out of the days the task takes.
class TaskElements {
public:
    static constexpr const char* PATH = "TaskElements";
    static constexpr const char* ICON_PATH = "TaskElements/CurrentTaskIcon";
    static constexpr const char* SLIDER_PATH = "TaskElements/CurrentTaskSlider";
    static constexpr const char* SLIDER_TEXT_PATH = "FillMask/FillArea/Text";

    /// The task pictures of the active types.
    struct Icons {
        engine::SpritePtr estimate, repair, forge;
        /// EXPERT estimate, RESTORER repair, FORGER forge; any other type is logged and gets none.
        engine::SpritePtr For(data::EmployeeType type) const;
    };

    static void Show(engine::GameObject& row, const Icons& icons, const data::EmployeeTask& task,
                     const data::Employee& employee, const data::Item& item);
    static void Hide(engine::GameObject& row);
};

}  // namespace korv::screens::journal
