/*
 * Forwards each request to NPCGeneratorService, so callers that hold an EmployeeGenerator can be
 * given another source of candidates.
 */
#include "rules/CustomerEmployeeGenerator.h"

#include "rules/NPCGeneratorService.h"

namespace korv::rules {

data::Employee CustomerEmployeeGenerator::GenerateNewEmployee(bool active, int level,
                                                              data::EmployeeType type) {
    return NPCGeneratorService::generateNewEmployee(active, level, type);
}

}  // namespace korv::rules
