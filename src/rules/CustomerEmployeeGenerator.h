#pragma once

#include "rules/EmployeeGenerator.h"

namespace korv::rules {

/// Employee candidates from the customer and employee generator, for the random events.
class CustomerEmployeeGenerator final : public EmployeeGenerator {
public:
    data::Employee GenerateNewEmployee(bool active, int level, data::EmployeeType type) override;
};

}  // namespace korv::rules
