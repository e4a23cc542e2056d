#pragma once

#include <string>
#include <string_view>

#include "data/Employee.h"
#include "data/EmployeeType.h"
#include "data/InventoryItem.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

/// Offers an item to the best free employee of a type, at its price; the task starts when paid.
class TaskWindow final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TaskWindow";
    static constexpr const char* TASK_BUTTON_PATH = "GenericWindow/TaskButton";
    static constexpr const char* TASK_BUTTON_LABEL_PATH = "GenericWindow/TaskButton/Label";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::InventoryItem& invItem, int cost, const std::string& empType);
    void TaskButton();

    const data::Employee& Employee() const { return employee; }

private:
    data::InventoryItem item;
    int taskCost = 0;
    data::EmployeeType employeeType = data::EmployeeType::EXPERT;
    data::Employee employee;
    bool started = false;
};

}  // namespace korv::screens::shop
