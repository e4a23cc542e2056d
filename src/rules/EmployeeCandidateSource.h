#pragma once

#include "data/Employee.h"

namespace korv::rules {

/// Makes the employee candidates that the journal offers: a new employee of a random type of the
/// kind at the player's level.
class EmployeeCandidateSource {
public:
    virtual ~EmployeeCandidateSource() = default;
    virtual data::Employee generateNewEmployee(bool active, int level) = 0;
};

}  // namespace korv::rules
