/*
 * Writes a running job as one line of debug text, naming the employee and the item by their ids
 * only.
 */
#include "data/EmployeeTask.h"

#include "data/DebugText.h"

namespace korv::data {

std::string EmployeeTask::ToString() const {
    return DebugText("EmployeeTask")
        .Add("employeeId", employeeId)
        .Add("inventoryItemId", inventoryItemId)
        .Add("life", life)
        .Add("cost", cost)
        .Add("treasure", treasure)
        .Str();
}

}  // namespace korv::data
