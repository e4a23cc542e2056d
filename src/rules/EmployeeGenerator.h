#pragma once

#include "data/Employee.h"
#include "data/EmployeeType.h"

namespace korv::rules {

/// Makes an employee candidate of a given kind and type; the customer and employee generator
/// implements it.
class EmployeeGenerator {
public:
    virtual ~EmployeeGenerator() = default;
    virtual data::Employee GenerateNewEmployee(bool active, int level, data::EmployeeType type) = 0;
};

}  // namespace korv::rules
