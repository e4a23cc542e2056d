#pragma once

#include <string_view>

#include "data/EmployeeTask.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::journal {

class EmployeeRecord;

/// Asks before an employee's task is stopped; the money spent on it is not refunded.
class EmployeeStopTaskWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EmployeeStopTaskWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::EmployeeTask& empTask, EmployeeRecord* empRecord);
    void OkButton();
    void CancelButton();

private:
    data::EmployeeTask task;
    engine::Handle<EmployeeRecord> employeeRecord;
};

}  // namespace korv::screens::journal
