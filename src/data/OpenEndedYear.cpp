/*
 * Turns the open-ended year into a real one, unless a process-wide flag suspends this.
 */
#include "data/OpenEndedYear.h"

#include <algorithm>

#include "data/Clock.h"

namespace korv::data {

namespace {
bool generatingDatabase = false;
}

int OpenEndedYear::Resolve(int& storedYearMax, int yearMin) {
    // With yearMin 2030 and a current year of 2025, the row gets 2030.
    if (storedYearMax == YEAR && !generatingDatabase)
        storedYearMax = std::max(Clock::CurrentYear(), yearMin);
    return storedYearMax;
}

bool OpenEndedYear::IsGeneratingDatabase() {
    return generatingDatabase;
}

void OpenEndedYear::SetGeneratingDatabase(bool generating) {
    generatingDatabase = generating;
}

}  // namespace korv::data
